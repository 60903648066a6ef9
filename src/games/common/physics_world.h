#pragma once

#include <box2d/box2d.h>

#include <functional>

#include "engine/scene/node.h"

namespace fox {

/// A Box2D world whose bodies carry pictures. A fixture's group index tells the kind of thing it is.
class PhysicsWorld : b2ContactListener {
public:
    PhysicsWorld(float pixelsPerMetre, b2Vec2 gravity);

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }

    float toMetres(float pixels) const { return pixels / pixelsPerMetre_; }
    b2Vec2 toMetres(Vec2 pixels) const { return {toMetres(pixels.x), toMetres(pixels.y)}; }
    Vec2 toPixels(b2Vec2 metres) const { return Vec2{metres.x, metres.y} * pixelsPerMetre_; }

    /// A body at the picture's position, which the picture follows from then on.
    b2Body* addBody(b2BodyDef definition, Node* picture);
    /// Likewise, with a box of `size` pixels around its centre. `material` needs no shape.
    b2Body* addBox(const b2BodyDef& definition, Node* picture, Size size, b2FixtureDef material);
    /// Likewise, with a circle of `radius` pixels.
    b2Body* addCircle(const b2BodyDef& definition, Node* picture, float radius, b2FixtureDef material);
    /// A static body of the four edges of `area`, which is in pixels. `material` needs no shape.
    b2Body* addBorder(const Rect& area, b2FixtureDef material = {});
    /// Destroys the body and removes its picture. Not from inside a contact.
    void removeBody(b2Body* body);

    /// The picture that `body` carries, if any.
    static Node* pictureOf(b2Body* body);
    static int kindOf(const b2Fixture* fixture) { return fixture->GetFilterData().groupIndex; }

    /// `callback` runs from inside `step`, where no body may be made or destroyed.
    void onContactBegin(std::function<void(b2Contact&)> callback) { onContactBegin_ = std::move(callback); }
    /// Moves the bodies on, and their pictures with them.
    void step(Duration time);
    /// Puts every picture where its body is and turns it alike.
    void placePictures();

private:
    void BeginContact(b2Contact* contact) override;

    float pixelsPerMetre_;
    b2World world_;
    std::function<void(b2Contact&)> onContactBegin_;
};

}  // namespace fox

#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <unordered_map>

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
    /// Draws every body `share` of the way, from 0 to 1, from where it was before the last step to where the
    /// step left it. Between steps that are longer than a frame, motion then looks as smooth as the frames
    /// allow. A body that has been created or moved by hand since that step is drawn where it is.
    void placePictures(float share);
    /// Draws the bodies again as far between steps as the last time, and those moved by hand where they are.
    void placePictures() { placePictures(share_); }

private:
    /// As far as a picture goes.
    struct Place {
        b2Vec2 position;
        float angle;

        bool operator==(const Place& other) const = default;
    };
    struct Motion {
        Place from, to;
    };

    static Place placeOf(const b2Body& body) { return {body.GetPosition(), body.GetAngle()}; }
    void BeginContact(b2Contact* contact) override;

    float pixelsPerMetre_;
    b2World world_;
    std::function<void(b2Contact&)> onContactBegin_;
    /// Of the bodies that the last step could move: static ones stay put.
    std::unordered_map<const b2Body*, Motion> lastStep_;
    float share_ = 1;  ///< Of the pictures as they are drawn.
};

}  // namespace fox

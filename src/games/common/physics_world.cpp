/*
 * Runs a Box2D simulation in metres and shows it through scene nodes in pixels. Each body keeps
 * the pointer to its picture in its user data. A step notes where the moving bodies were, advances
 * the world and notes where they ended; placing the pictures then works from these two records.
 * Bodies without a picture, such as borders, take part in collisions but are skipped when drawing.
 */
#include "games/common/physics_world.h"

#include <bit>
#include <cmath>

namespace fox {

PhysicsWorld::PhysicsWorld(float pixelsPerMetre, b2Vec2 gravity)
    : pixelsPerMetre_(pixelsPerMetre), world_(gravity) {
    world_.SetContactListener(this);
}

b2Body* PhysicsWorld::addBody(b2BodyDef definition, Node* picture) {
    definition.position = toMetres(picture->position());
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(picture);
    return world_.CreateBody(&definition);
}

b2Body* PhysicsWorld::addBox(const b2BodyDef& definition, Node* picture, Size size, b2FixtureDef material) {
    b2PolygonShape box;
    // SetAsBox takes half the width and height: at 32 pixels per metre, a box 64 pixels wide gets
    // 1.
    box.SetAsBox(toMetres(size.x / 2), toMetres(size.y / 2));
    // A pointer to a local shape is enough, because CreateFixture makes its own copy.
    material.shape = &box;
    b2Body* body = addBody(definition, picture);
    body->CreateFixture(&material);
    return body;
}

b2Body* PhysicsWorld::addCircle(const b2BodyDef& definition, Node* picture, float radius,
                                b2FixtureDef material) {
    b2CircleShape circle;
    circle.m_radius = toMetres(radius);
    material.shape = &circle;
    b2Body* body = addBody(definition, picture);
    body->CreateFixture(&material);
    return body;
}

b2Body* PhysicsWorld::addBorder(const Rect& area, b2FixtureDef material) {
    const b2BodyDef definition;
    b2Body* border = world_.CreateBody(&definition);
    const Quad corners = Transform{}(area);
    for (const auto& [from, to] : {std::pair{corners.bottomLeft, corners.bottomRight},
                                   {corners.topLeft, corners.topRight},
                                   {corners.bottomLeft, corners.topLeft},
                                   {corners.bottomRight, corners.topRight}}) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(from), toMetres(to));
        material.shape = &edge;
        border->CreateFixture(&material);
    }
    return border;
}

void PhysicsWorld::removeBody(b2Body* body) {
    // The records are keyed by address, which Box2D may give to a later body, so an entry left
    // behind could be taken for that body's motion. The picture must be fetched before the body
    // that holds its pointer is destroyed.
    lastStep_.erase(body);
    if (Node* picture = pictureOf(body)) picture->remove();
    world_.DestroyBody(body);
}

Node* PhysicsWorld::pictureOf(b2Body* body) {
    return std::bit_cast<Node*>(body->GetUserData().pointer);
}

void PhysicsWorld::step(Duration time) {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;
    // Starting afresh also leaves out bodies that have since become static.
    lastStep_.clear();
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && pictureOf(body) != nullptr)
            lastStep_[body].from = placeOf(*body);
    }
    world_.Step(time.inSeconds(), velocityIterations, positionIterations);
    for (auto& [body, motion] : lastStep_) motion.to = placeOf(*body);
    placePictures(1);
}

void PhysicsWorld::placePictures(float share) {
    share_ = share;
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        Node* picture = pictureOf(body);
        if (picture == nullptr) continue;
        Place drawn = placeOf(*body);
        const auto motion = lastStep_.find(body);
        // A body that is no longer exactly where the step left it was moved by hand, so it is not
        // blended. Otherwise a body that went from x = 2 to x = 3 is drawn at 2.25 for a share of
        // 0.25.
        if (share < 1 && motion != lastStep_.end() && motion->second.to == drawn) {
            const Place& from = motion->second.from;
            drawn = {{std::lerp(from.position.x, drawn.position.x, share),
                      std::lerp(from.position.y, drawn.position.y, share)},
                     std::lerp(from.angle, drawn.angle, share)};
        }
        picture->setPosition(toPixels(drawn.position));
        // Box2D angles are in radians and grow counterclockwise; the node gets degrees with the
        // sign reversed, so a quarter turn of pi / 2 becomes -90.
        picture->setRotation(-drawn.angle * 180 / b2_pi);
    }
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    if (onContactBegin_) onContactBegin_(*contact);
}

}  // namespace fox

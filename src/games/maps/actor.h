#pragma once

#include <box2d/box2d.h>

#include <string>

#include "engine/scene/sprite.h"

namespace fox {

enum class Side { left, right };

/// -1 for the left and 1 for the right.
constexpr float signOf(Side side) {
    return side == Side::left ? -1 : 1;
}

constexpr Side opposite(Side side) {
    return side == Side::left ? Side::right : Side::left;
}

/// The radius, in scene units, of a round body that stands for `size` design pixels.
float radiusFor(Size size);

/// A picture that moves with a body. Velocities are in metres a second.
class Actor : public Sprite {
public:
    using Sprite::Sprite;

    /// The physics world owns it.
    b2Body* body = nullptr;

protected:
    b2Vec2 velocity() const { return body->GetLinearVelocity(); }
    void setVelocity(float across, float up) { body->SetLinearVelocity({across, up}); }
    /// Stops whatever runs, and shows "<prefix>1.png" and up for ever.
    void loopFrames(const std::string& prefix, int frames, Duration perFrame);
};

}  // namespace fox

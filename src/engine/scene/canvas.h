#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "engine/scene/texture.h"

namespace fox {

/// All of a picture, as a part of itself.
inline constexpr Rect wholePicture{{0, 0}, {1, 1}};

/// The two scene-sized pictures that a transition moves about.
enum class Snapshot { leaving, entering };

/// What a frame is drawn on. Places are in scene units; a `part` is in fractions of the picture, y up.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void draw(const Texture& texture, const Rect& part, const Quad& place, Color tint) = 0;
    virtual void fill(const Quad& place, Color color) = 0;
    /// Confines what is drawn from now on to `area`.
    virtual void clipTo(const Rect& area) = 0;

    /// Keeps what `paint` draws as a snapshot instead of showing it.
    virtual void capture(Snapshot snapshot, const std::function<void()>& paint) = 0;
    virtual void draw(Snapshot snapshot, const Rect& part, const Quad& place, Color tint) = 0;

    /// How many pixels of the display a scene unit covers.
    virtual float pixelsPerUnit() const = 0;
};

}  // namespace fox

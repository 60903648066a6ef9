#pragma once

#include <string>

#include "engine/scene/canvas.h"
#include "engine/scene/node.h"

namespace fox {

/// A picture from the assets, as large as the picture is. A missing picture makes an empty node.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture);

    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& picture);
    /// Shows only `pixels` of the picture, counted from its top left corner, until the picture is replaced.
    void crop(const Rect& pixels);
    /// The part shown, in fractions of the picture.
    const Rect& part() const { return part_; }
    /// Mirrors left and right.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    bool isFlipped() const { return flipped_; }

protected:
    void paint(Canvas& canvas, const Transform& toScene) const override;
    /// Draws `share` of the sprite, in fractions of its size, in its place.
    void paintShare(Canvas& canvas, const Transform& toScene, const Rect& share, Color tint) const;

private:
    std::string picture_;
    TexturePtr texture_;
    Rect part_ = wholePicture;
    bool flipped_ = false;
};

}  // namespace fox

/*
 * Loads a picture, makes the node as large as it, and draws all or a share of it. Crops and shares
 * are both fractions, so they combine by scaling and shifting.
 */
#include "engine/scene/sprite.h"

#include "engine/engine.h"

namespace fox {

Sprite::Sprite(const std::string& picture) {
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    // Setting the same picture again keeps its crop.
    if (picture == picture_) return;
    picture_ = picture;
    texture_ = textures().load(picture);
    part_ = wholePicture;
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::crop(const Rect& pixels) {
    if (!texture_) return;
    const Size whole = texture_->size();
    // `pixels` counts down from the top, but parts count up from the bottom: in a picture 100
    // high, a crop from 10 to 40 starts at 0.6.
    part_ = {Vec2{pixels.left(), whole.y - pixels.top()} / whole, pixels.size / whole};
    setSize(pixels.size);
}

void Sprite::paint(Canvas& canvas, const Transform& toScene) const {
    paintShare(canvas, toScene, wholePicture, white);
}

void Sprite::paintShare(Canvas& canvas, const Transform& toScene, const Rect& share, Color tint) const {
    if (!texture_ || share.isEmpty()) return;
    Quad place = toScene(Rect{share.origin * size(), share.size * size()});
    // The place stays the same; only its left and right corners change roles.
    if (flipped_) place = {place.bottomRight, place.bottomLeft, place.topLeft, place.topRight};
    const Rect part{part_.origin + share.origin * part_.size, share.size * part_.size};
    canvas.draw(*texture_, part, place, tint.faded(opacity()));
}

}  // namespace fox

/*
 * The add functions build a node and pass it with its place to `addNode`, which arranges it and
 * hands it over to the parent that `parentFor` picks. The pointers they return therefore do not
 * own the node. The animation functions add a picture in the same way and run an action on it,
 * which ends by removing the picture unless it loops for ever.
 */
#include "app/sence.h"

namespace fox {
namespace {

constexpr Vec2 bottomMiddle{0.5, 0};

}  // namespace

Sence::Sence() {
    seedRandom();
}

void Sence::keyReleased(int keyCode) {
    if (keyCode == backKeyCode) keyback();
}

// `inside` wins over `layer`, and with neither set the screen itself becomes the parent.
Node& Sence::parentFor(const Place& place) {
    if (place.inside != nullptr) return *place.inside;
    return place.layer != nullptr ? *place.layer : *this;
}

Sprite* Sence::addPicture(const std::string& picture, const Place& place) {
    return addNode(std::make_unique<Sprite>(picture), place);
}

Label* Sence::addLabel(const std::string& text, const TextPlace& place) {
    auto label = std::make_unique<Label>(text, place.size, place.box);
    label->setColor(place.color);
    // These values fill `Place` by position, so their order must follow the order of its fields.
    return addNode(std::move(label), {place.at, place.offset, place.scale, place.z, place.anchor, place.tag,
                                      place.visible, place.layer, place.inside});
}

ProgressBar* Sence::addBar(const std::string& picture, ProgressBar::Style style, const Place& place) {
    return addNode(std::make_unique<ProgressBar>(picture, style), place);
}

Button* Sence::addButton(const std::string& picture, const Place& place, const std::string& pressedPicture) {
    return addNode(std::make_unique<Button>(picture, pressedPicture), place);
}

void Sence::runAnimOnce(const std::string& prefix, int frames, Duration perFrame, const Place& place) {
    const std::vector<std::string> pictures = numberedPictures(prefix, frames);
    // `front()` needs at least one picture, so `frames` must be 1 or more.
    addPicture(pictures.front(), place)->run(sequence(animate(pictures, perFrame), removeSelf()));
}

Sprite* Sence::runAnimRepeatForever(const std::string& prefix, int frames, Duration perFrame,
                                    const Place& place) {
    const std::vector<std::string> pictures = numberedPictures(prefix, frames);
    Sprite* sprite = addPicture(pictures.front(), place);
    // Each round starts with the first picture on the sprite, so that is what a stopped animation
    // goes back to.
    sprite->run(repeatForever(animate(pictures, perFrame, Afterwards::restorePicture)));
    return sprite;
}

// `place` is taken by value because its anchor is replaced here; the picture stands on the given
// point whatever anchor the caller chose.
void Sence::moveUpAndRemovSelf(const std::string& picture, Place place) {
    place.anchor = bottomMiddle;
    addPicture(picture, place)->run(sequence(moveBy(1s, fromDesign({0, 50})), fadeOut(0.5s), removeSelf()));
}

void Sence::playPointAnimam(const std::string& picture, const PointFlight& flight,
                            std::function<void()> arrived) {
    Sprite* points = addPicture(
        picture, {.at = atPoint(flight.from), .scale = flight.scale, .z = flight.z, .anchor = bottomMiddle});
    // The second move starts from wherever the rise has ended, so the flight bends there instead
    // of jumping. `arrived` may be empty.
    points->run(sequence(moveBy(flight.riseTime, {0, flight.rise}), moveTo(0.5s, flight.to),
                         call([points, arrived = std::move(arrived)] {
                             points->remove();
                             if (arrived) arrived();
                         })));
}

}  // namespace fox

#include "games/maps/actor.h"

#include "app/scene_helpers.h"

namespace fox {

float radiusFor(Size size) {
    const Size stretched = fromDesign(size);
    return (stretched.x + stretched.y) / 4;
}

void Actor::loopFrames(const std::string& prefix, int frames, Duration perFrame) {
    const std::vector<std::string> pictures = numberedPictures(prefix, frames);
    stopActions();
    // The animation begins with the next frame, until which an actor that turns would face the wrong way.
    setPicture(pictures.front());
    run(repeatForever(animate(pictures, perFrame, Afterwards::restorePicture)));
}

}  // namespace fox

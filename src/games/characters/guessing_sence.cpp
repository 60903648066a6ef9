/*
 * Blinks a mark for the verdict and acts on it only when the blinking ends, either reopening the
 * slots or recolouring the answer and ending the level as passed.
 */
#include "games/characters/guessing_sence.h"

namespace fox {

void GuessingSence::showIsRight(bool right) {
    Sprite* mark = addPicture(asset(right ? "answer_right.png" : "answer_wrong.png"),
                              {.at = {50, style().slots.y}, .scale = 0.55});
    mark->run(sequence(blinkFor(1.6s, 4), call([this, right] { showIsRightCallback(right); }), removeSelf()));
}

void GuessingSence::showIsRightCallback(bool right) {
    if (!right) return resumePlay();
    changeTargetFontLabelColor(solvedColor_);
    endLevel(true);
}

}  // namespace fox

/*
 * Builds the end-of-level dialog from a game's look and tells which of its buttons a point hits.
 * Its pictures are added to the play screen, and the dialog only keeps pointers to them.
 */
#include "games/common/result_dialog.h"

#include "games/common/play_sence.h"

namespace fox {

void ResultDialog::show(PlaySence& screen, const Look& look, bool passed) {
    const bool isLast = screen.isLastLevel();
    const std::string& passPicture = isLast ? look.finish : look.success;
    picture_ = screen.addPicture(passed ? passPicture : look.fail,
                                 {.at = look.at, .scale = look.scale, .z = look.z});

    const auto addButton = [&](const ButtonLook& button) -> Node* {
        if (button.picture.empty()) return nullptr;
        return screen.addPicture(button.picture, {.at = button.at, .scale = look.buttonScale, .z = look.z});
    };
    main_ = addButton(look.main);
    retry_ = addButton(look.retry);
    // After a failure or on the last level next_ stays null, so `next` is not offered and no
    // screen past the last level is requested.
    if (passed && !isLast) next_ = addButton(look.next);
}

ResultDialog::Choice ResultDialog::choiceAt(Vec2 point) const {
    if (hits(main_, point)) return Choice::main;
    if (hits(retry_, point)) return Choice::retry;
    return hits(next_, point) ? Choice::next : Choice::none;
}

}  // namespace fox

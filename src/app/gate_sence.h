#pragma once

#include "app/sence.h"

namespace fox {

/// The game hub: a scrolling row with a card for each game.
class GateSence : public Sence {
public:
    /// `itemNo` is the card to centre, counted from 1.
    static ScreenPtr createScene(int itemNo, bool changeBgMusic) {
        return std::make_unique<GateSence>(itemNo, changeBgMusic);
    }
    /// Every way into the hub: it opens on the game that was chosen last.
    static void showAtSavedItem(Transition transition);

    GateSence(int itemNo, bool changeBgMusic);

    void touchEnded(const Touch& touch) override;

private:
    void keyback() override;
    static void selectedItemEvent(int index);

    Node* backButton_ = nullptr;
};

}  // namespace fox

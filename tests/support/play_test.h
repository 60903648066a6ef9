#pragma once

#include <fmt/core.h>

#include <string>

#include "games/common/play_sence.h"
#include "support/app_test.h"

namespace fox::test {

/// A test that plays levels of a game.
class PlayTest : public AppTest {
protected:
    /// The ways off a play screen that are open in every state.
    enum class WayOut { backButton, backKey, shutDown };
    static constexpr WayOut everyWayOut[] = {WayOut::backButton, WayOut::backKey, WayOut::shutDown};
    static const char* nameOf(WayOut way) {
        switch (way) {
            case WayOut::backButton: return "the back button";
            case WayOut::backKey: return "the back key";
            case WayOut::shutDown: return "the end of the app";
        }
        return "";
    }
    void leaveBy(WayOut way, const std::string& backButton) {
        switch (way) {
            case WayOut::backButton: tap(backButton); break;
            case WayOut::backKey: back(); break;
            case WayOut::shutDown: shutDown(); break;
        }
    }

    static std::string pointsKey(Game game) { return fmt::format("point_game{}", numberOf(game)); }
    static std::string progressKey(Game game) { return fmt::format("finishGateId_game{}", numberOf(game)); }

    int level() const { return screen<PlaySence>().id(); }

    /// Whether the app is fading down to this page of the game's level selection.
    bool returnsTo(Game game, int page) {
        return waitForScreen() == Transition::fadeDown && selectionPage(game) == page;
    }

    /// Whether the label goes out and is back within a second.
    bool blinks(const Label& label) {
        const bool wentOut = waitUntil([&] { return !label.isVisible(); }, 0.5s);
        return wentOut && waitUntil([&] { return label.isVisible(); }, 0.5s);
    }
};

}  // namespace fox::test

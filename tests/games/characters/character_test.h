#pragma once

#include <fmt/core.h>

#include "games/common/play_sence.h"
#include "players/character_player.h"
#include "support/app_test.h"

namespace fox::test {

using Word = CharacterPlayer::Word;

class CharacterTest : public AppTest {
protected:
    static std::string pointsKey(Game game) { return fmt::format("point_game{}", numberOf(game)); }
    static std::string progressKey(Game game) { return fmt::format("finishGateId_game{}", numberOf(game)); }

    int level() const { return screen<PlaySence>().id(); }
    Word slotTexts() const { return player.read(player.slots()); }
    Word tileTexts() const { return player.read(player.tiles()); }

    /// Whether the label goes out and is back within a second.
    bool blinks(const Label& label) {
        const bool wentOut = waitUntil([&] { return !label.isVisible(); }, 0.5s);
        return wentOut && waitUntil([&] { return label.isVisible(); }, 0.5s);
    }

    CharacterPlayer player{*this};
};

}  // namespace fox::test

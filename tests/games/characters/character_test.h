#pragma once

#include <fmt/core.h>

#include "players/character_player.h"
#include "support/play_test.h"

namespace fox::test {

using Word = CharacterPlayer::Word;

class CharacterTest : public PlayTest {
protected:
    Word slotTexts() const { return textsOn(player.slots()); }
    Word tileTexts() const { return textsOn(player.tiles()); }

    CharacterPlayer player{*this};
};

}  // namespace fox::test

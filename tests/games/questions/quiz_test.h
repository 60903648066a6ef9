#pragma once

#include <fmt/core.h>

#include "players/quiz_player.h"
#include "support/play_test.h"
#include "support/text_fit.h"

namespace fox::test {

class QuizTest : public PlayTest {
protected:
    /// Checks the four answers on the screen against their bars, whose left ends carry the letters.
    void expectAnswersFit(Game game) const {
        constexpr Vec2 letterAndRim{62, 6};
        for (const char letter : {'a', 'b', 'c', 'd'}) {
            const Sprite& bar = picture(fmt::format("game{}_bganswer_{}.png", numberOf(game), letter));
            const Label& answer = labelAt({52, bar.position().y / stage().size().y * 100});
            EXPECT_TRUE(textFits(answer, insideOf(bar, letterAndRim)));
        }
    }
};

}  // namespace fox::test

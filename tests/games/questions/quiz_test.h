#pragma once

#include <fmt/core.h>

#include "games/common/play_sence.h"
#include "players/quiz_player.h"
#include "support/app_test.h"
#include "support/text_fit.h"

namespace fox::test {

class QuizTest : public AppTest {
protected:
    int level() const { return screen<PlaySence>().id(); }

    /// Whether the app is fading down to this page of the game's level selection.
    bool returnsTo(Game game, int page) {
        return waitForScreen() == Transition::fadeDown && selectionPage(game) == page;
    }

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

/// A part of a picture that has no node of its own, by its edges in design pixels from the top left.
inline Rect drawnArea(float left, float top, float right, float bottom) {
    return {fromDesign({left, designSize.y - bottom}), fromDesign({right - left, bottom - top})};
}

}  // namespace fox::test

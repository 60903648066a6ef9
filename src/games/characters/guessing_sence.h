#pragma once

#include "games/characters/answer_sence.h"

namespace fox {

/// An answer-filling screen on which the player may guess again and again. Each verdict is a blinking mark.
class GuessingSence : public AnswerSence {
protected:
    /// `solvedColor` is that of the answer above the result dialog.
    GuessingSence(const AnswerStyle& style, Color solvedColor, int level, Characters answer,
                  const Characters& sources)
        : AnswerSence(style, level, std::move(answer), sources), solvedColor_(solvedColor) {}

private:
    void judged(bool right) final { showIsRight(right); }
    void helpTappedTooLate() final { refuse(); }
    void showIsRight(bool right);
    void showIsRightCallback(bool right);

    Color solvedColor_;
};

}  // namespace fox

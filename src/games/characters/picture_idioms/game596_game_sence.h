#pragma once

#include "games/characters/answer_sence.h"

namespace fox {

/// The picture idioms: the clue is a picture puzzle, and the first complete answer decides the level.
class Game596GameSence : public AnswerSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game596GameSence>(level); }
    explicit Game596GameSence(int level);

private:
    void judged(bool right) override { endLevel(right); }
};

}  // namespace fox

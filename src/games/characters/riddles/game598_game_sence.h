#pragma once

#include "games/characters/guessing_sence.h"

namespace fox {

/// The lantern riddles: the clue is a riddle, which the result dialog explains.
class Game598GameSence : public GuessingSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game598GameSence>(level); }
    explicit Game598GameSence(int level);

private:
    void addResultSprites(bool passed) override;
};

}  // namespace fox

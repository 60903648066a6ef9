#pragma once

#include "games/characters/guessing_sence.h"

namespace fox {

/// The picture words: the clue is a picture of the thing to name.
class Game601GameSence : public GuessingSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game601GameSence>(level); }
    explicit Game601GameSence(int level);
};

}  // namespace fox

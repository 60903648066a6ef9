#pragma once

#include <functional>
#include <string>

#include "games/common/play_sence.h"

namespace fox {

/// Adds the game's bar in its groove. It runs out over `time` and then calls `ranOut`; removing the place's
/// layer stops it.
void runProgess(PlaySence& screen, const Place& place, Duration time, std::function<void()> ranOut);

/// How the mark on a chosen answer blinks.
struct VerdictBlink {
    Duration length;
    int times = 0;
};

/// Adds the game's mark for a right or a wrong answer.
Sprite* addVerdict(PlaySence& screen, bool right, Spot at, int z = 0);

/// Sounds the verdict on an answer and blinks its picture, then removes that and calls `blinked`, if any.
void resultBlink(PlaySence& screen, bool right, Spot at, VerdictBlink blinking,
                 std::function<void()> blinked = {});

/// A click that cuts the other effects off. It obeys the effects switch.
void clickAlone(const std::string& effect);

}  // namespace fox

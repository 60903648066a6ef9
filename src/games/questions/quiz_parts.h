#pragma once

#include <functional>
#include <string>

#include "app/sence.h"

namespace fox {

/// Adds a bar, "<prefix>progess.png" in its groove "<prefix>progessbg.png", that runs out over `time` and
/// then calls `ranOut`. Removing the place's layer stops it.
void runProgess(Sence& screen, const std::string& prefix, const Place& place, Duration time,
                std::function<void()> ranOut);

/// How the mark on a chosen answer blinks.
struct VerdictBlink {
    Duration length;
    int times = 0;
};

/// "<prefix>answer_right.png" or "<prefix>answer_wrong.png", placed at the scale of all verdicts.
Sprite* addVerdict(Sence& screen, const std::string& prefix, bool right, Spot at, int z = 0);

/// Sounds the verdict on an answer and blinks its picture, then removes that and calls `blinked`, if any.
void blinkVerdict(Sence& screen, const std::string& prefix, bool right, Spot at, VerdictBlink blinking,
                  std::function<void()> blinked = {});

/// A click that cuts the other effects off. It obeys the effects switch.
void clickAlone(const std::string& effect);

}  // namespace fox

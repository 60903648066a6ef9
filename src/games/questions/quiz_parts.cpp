#include "games/questions/quiz_parts.h"

namespace fox {
namespace {

std::string verdictName(const std::string& prefix, bool right) {
    return prefix + (right ? "answer_right" : "answer_wrong");
}

}  // namespace

void runProgess(Sence& screen, const std::string& prefix, const Place& place, Duration time,
                std::function<void()> ranOut) {
    screen.addPicture(prefix + "progessbg.png", place);
    screen.addBar(prefix + "progess.png", ProgressBar::Style::draining, place)
        ->run(sequence(progressTo(time, 100), call(std::move(ranOut))));
}

Sprite* addVerdict(Sence& screen, const std::string& prefix, bool right, Spot at, int z) {
    return screen.addPicture(verdictName(prefix, right) + ".png", {.at = at, .scale = 0.4, .z = z});
}

void blinkVerdict(Sence& screen, const std::string& prefix, bool right, Spot at, VerdictBlink blinking,
                  std::function<void()> blinked) {
    playEffect(verdictName(prefix, right) + ".mp3");
    Sprite* verdict = addVerdict(screen, prefix, right, at);
    verdict->run(
        sequence(blinkFor(blinking.length, blinking.times), call([verdict, blinked = std::move(blinked)] {
                     verdict->remove();
                     if (blinked) blinked();
                 })));
}

void clickAlone(const std::string& effect) {
    if (!GameUtil::isEffectOpen) return;
    sound().stopEffects();
    playEffect(effect);
}

}  // namespace fox

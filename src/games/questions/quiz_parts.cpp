/*
 * Gives quiz screens a shared countdown, verdict and click. The pictures and sounds of the first
 * two are looked up through the screen's asset(), so the same code serves several games.
 */
#include "games/questions/quiz_parts.h"

namespace fox {
namespace {

// One stem serves both the picture and the sound; the callers add the extension.
std::string verdictName(const PlaySence& screen, bool right) {
    return screen.asset(right ? "answer_right" : "answer_wrong");
}

}  // namespace

void runProgess(PlaySence& screen, const Place& place, Duration time, std::function<void()> ranOut) {
    screen.addPicture(screen.asset("progessbg.png"), place);
    screen.addBar(screen.asset("progess.png"), ProgressBar::Style::draining, place)
        ->run(sequence(progressTo(time, 100), call(std::move(ranOut))));
}

Sprite* addVerdict(PlaySence& screen, bool right, Spot at, int z) {
    return screen.addPicture(verdictName(screen, right) + ".png", {.at = at, .scale = 0.4, .z = z});
}

void resultBlink(PlaySence& screen, bool right, Spot at, VerdictBlink blinking,
                 std::function<void()> blinked) {
    playEffect(verdictName(screen, right) + ".mp3");
    Sprite* verdict = addVerdict(screen, right, at);
    verdict->run(
        sequence(blinkFor(blinking.length, blinking.times), call([verdict, blinked = std::move(blinked)] {
                     verdict->remove();
                     if (blinked) blinked();
                 })));
}

void clickAlone(const std::string& effect) {
    // Without this test the other effects would be stopped even with the switch off.
    if (!GameUtil::isEffectOpen) return;
    // Must come before the click, which it would otherwise silence.
    sound().stopEffects();
    playEffect(effect);
}

}  // namespace fox

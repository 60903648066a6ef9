/*
 * Photographs the quiz games: four-choice, yes or no, memory and songs. Each tour answers some
 * questions rightly or wrongly on purpose and waits for the verdict before taking its picture.
 * Helpers from the quiz player find the answers, so the tours only say whether to be right. The
 * result screens come from whole levels played with a chosen number of right answers or, for
 * songs, from one answer.
 */
#include "gallery.h"
#include "players/quiz_player.h"

namespace fox::test {
namespace {

/// Far enough into a verdict's blinking for its picture to show and its points to have risen.
void waitForVerdict(Gallery& app, const std::string& picture) {
    app.wait(0.7s);
    // The picture comes and goes, so a fixed wait alone could end while it is hidden.
    app.waitUntil([&] { return app.shows(picture); }, 0.5s);
}

// Plays level 2 with 8 right answers to pass and with none to fail, then the last level with 10 to
// finish the game. The function passed in must play the open level to its end.
void shootResults(Gallery& app, Game game, void (*play)(Driver&, int rightAnswers)) {
    const std::string name = "game" + std::to_string(numberOf(game));
    for (const auto& [result, level, rightAnswers] :
         {std::tuple{"_passed", 2, 8}, {"_failed", 2, 0}, {"_finished", infoOf(game).levels, 10}}) {
        app.open(game, level);
        play(app, rightAnswers);
        app.shoot(name + result);
    }
}

const Tour fourChoice("four_choice", [](Gallery& app) {
    app.open(Game::fourChoice, 6);
    app.wait(1.5s);
    app.shoot("game612_banner");
    app.wait(5s);
    app.shoot("game612_question");
    answerFourChoice(app, true);
    waitForVerdict(app, "game612_answer_right.png");
    app.shoot("game612_right");
    app.wait(1s);
    answerFourChoice(app, false);
    waitForVerdict(app, "game612_answer_wrong.png");
    app.shoot("game612_wrong");
    // The next question is left unanswered, so its time runs out.
    app.waitUntil([&] { return app.shows("game612_timeup.png"); }, 35s);
    app.wait(0.3s);
    app.shoot("game612_time_up");
    shootResults(app, Game::fourChoice, playFourChoice);
});

const Tour yesNo("yes_no", [](Gallery& app) {
    app.open(Game::yesNo, 1);
    app.shoot("game600_intro");
    app.open(Game::yesNo, 28);
    app.shoot("game600_question");
    answerYesNo(app, true);
    app.shoot("game600_explanation");
    // Each tap closes an explanation and each wrong answer opens the next, until the one with the
    // level's closing picture appears.
    while (!app.shows("game600_messagebg_gateover.png")) {
        app.tap("game600_messagebg.png");
        answerYesNo(app, false);
    }
    app.shoot("game600_last_explanation");
    shootResults(app, Game::yesNo, playYesNo);
});

const Tour memory("memory", [](Gallery& app) {
    app.store("point_game599", 10400);
    app.open(Game::memory, 36);
    app.wait(9s);
    app.shoot("game599_memorising");
    // Ends the memorising early and brings up the question.
    app.tap("game599_button_timeup.png");
    app.shoot("game599_question");
    answerMemory(app, true);
    waitForVerdict(app, "game599_answer_right.png");
    app.shoot("game599_right");
    app.open(Game::memory, 7);
    playMemory(app, 2);
    app.shoot("game599_result");
    app.open(Game::memory, 40);
    playMemory(app, 3);
    app.shoot("game599_finished");
});

const Tour songs("songs", [](Gallery& app) {
    app.open(Game::songs, 25);
    app.wait(5s);
    app.shoot("game602_listening");
    // The title is kept because it is needed again below, after the two help buttons have been
    // used and shown.
    const std::string title = recogniseSong(app);
    app.shoot("game602_choosing");
    app.tap("game602_btn_delete.png");
    app.tap("game602_btn_answer.png");
    app.wait(0.6s);
    app.shoot("game602_hand");
    app.tapText(title);
    waitForVerdict(app, "game602_answer_right.png");
    app.shoot("game602_verdict");
    for (const auto& [result, level, rightly] : {std::tuple{"game602_passed", 25, true},
                                                 {"game602_failed", 26, false},
                                                 {"game602_finished", 140, true}}) {
        app.open(Game::songs, level);
        nameSong(app, recogniseSong(app), rightly);
        app.wait(2s);
        // The two verdicts have different pictures, so the one to wait for depends on how the song
        // was named.
        waitForVerdict(app, rightly ? "game602_answer_right.png" : "game602_answer_wrong.png");
        app.shoot(result);
    }
});

}  // namespace
}  // namespace fox::test

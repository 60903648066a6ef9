/*
 * Answers the quizzes by looking up in the text table what the screen shows. The answer functions
 * find the question's number by its text, read the right answer under that number, and tap it or a
 * wrong one. The play functions repeat this for a whole level, with waits in between, and answer
 * rightly until `rightAnswers` is used up. The song quiz goes by the name of the music that is
 * playing instead of a text.
 */
#include "players/quiz_player.h"

#include <fmt/core.h>

#include "games/common/play_sence.h"

namespace fox::test {
namespace {

constexpr int questionsPerLevel = 10;
constexpr int memoryQuestions = 3;

/// The number from 1 to `count` that completes `keyStart` to the key of `text`.
int numberOfText(const std::string& keyStart, int count, const std::string& text) {
    for (int number = 1; number <= count; ++number) {
        // The first match wins, so of two questions with the same text the lower number is
        // returned.
        if (texts().text(keyStart + std::to_string(number)) == text) return number;
    }
    throw std::runtime_error(fmt::format("no {}N reads \"{}\"", keyStart, text));
}

/// Taps the words of the answer, so that an answer shown beside the wrong letter would be noticed.
void tapAnswer(Driver& app, Game game, const std::string& id, bool rightly) {
    const int right = texts().integer(fmt::format("game{}_right_{}", numberOf(game), id)) - 1;
    // The table counts answers from 1. A wrong answer is the next letter, and D wraps round to A:
    // for 4, `right` is 3, which gives D, or A if wrong.
    const char letter = "ABCD"[rightly ? right : (right + 1) % 4];
    app.tapText(texts().text(fmt::format("game{}_answer{}_{}", numberOf(game), letter, id)));
}

}  // namespace

int shownFourChoiceId(const Driver& app) {
    return numberOfText("game612_ask_", 300, app.textAt(fourChoiceQuestionAt));
}

int shownYesNoId(const Driver& app) {
    return numberOfText("game600_ask_", 350, app.textAt(yesNoQuestionAt));
}

void answerFourChoice(Driver& app, bool rightly) {
    tapAnswer(app, Game::fourChoice, std::to_string(shownFourChoiceId(app)), rightly);
}

void answerYesNo(Driver& app, bool rightly) {
    // In the table 0 stands for yes. A wrong answer to a question whose answer is no makes both
    // sides of the comparison below false, so yes is tapped.
    const bool isTrue = texts().integer(fmt::format("game600_answer_{}", shownYesNoId(app))) == 0;
    app.tap(isTrue == rightly ? "game600_button_yes.png" : "game600_button_no.png");
}

void answerMemory(Driver& app, bool rightly) {
    const int level = app.screen<PlaySence>().id();
    const int number =
        numberOfText(fmt::format("game599_ask_{}_", level), memoryQuestions, app.textAt(memoryQuestionAt));
    tapAnswer(app, Game::memory, fmt::format("{}_{}", level, number), rightly);
}

void playFourChoice(Driver& app, int rightAnswers) {
    app.waitUntil([&app] { return app.shows("game612_bganswer_a.png"); }, fourChoiceBannerTime);
    for (int i = 0; i < questionsPerLevel; ++i) {
        answerFourChoice(app, i < rightAnswers);
        app.wait(1.5s);
    }
}

void playYesNo(Driver& app, int rightAnswers) {
    if (app.shows("game600_message.png")) app.tap("game600_message.png");
    for (int i = 0; i < questionsPerLevel; ++i) {
        answerYesNo(app, i < rightAnswers);
        app.wait(0.1s);
        app.tap("game600_messagebg");
    }
}

void playMemory(Driver& app, int rightAnswers) {
    app.tap("game599_button_timeup.png");
    for (int i = 0; i < memoryQuestions; ++i) {
        answerMemory(app, i < rightAnswers);
        app.wait(1.7s);
    }
}

std::string recogniseSong(Driver& app) {
    // The name is read before the tap that stops the music. std::stoi ends at the first character
    // that is not a digit, so whatever follows the number is ignored.
    const int song = std::stoi(app.machine.music.substr(std::string_view("game602_").size()));
    app.tap("game602_music_stop.png");
    return texts().text(fmt::format("game602_answer_{}", song));
}

std::vector<std::string> offeredTitles(const Driver& app) {
    std::vector<std::string> titles;
    // textAt() takes percent of the window, so the button's position is converted.
    for (const Sprite* button : app.pictures("game602_answerbg.png"))
        titles.push_back(app.textAt(button->position() / stage().size() * 100));
    return titles;
}

std::string nameSong(Driver& app, const std::string& title, bool rightly) {
    const std::vector<std::string> titles = offeredTitles(app);
    // The wrong choice is the first title, or the second if the first is the right one.
    std::string chosen = rightly ? title : titles.at(titles.front() == title ? 1 : 0);
    app.tapText(chosen);
    app.wait(1.55s);
    return chosen;
}

}  // namespace fox::test

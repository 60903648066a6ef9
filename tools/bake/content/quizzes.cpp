// The readers of the four-choice, the yes-or-no and the picture-memory quiz. An item's id is its place in the
// table, from 1; a memory question's is its level and its place in that level.

#include <fmt/format.h>

#include <array>
#include <set>

#include "app/game_catalogue.h"
#include "bake/content/readers.h"
#include "bake/table.h"

namespace bake {
namespace {

constexpr int questionCount = 300;
constexpr int statementsPerLevel = 10;
// Follows the catalogue: one more level there calls for ten more statements.
constexpr int statementCount = fox::infoOf(fox::Game::yesNo).levels * statementsPerLevel;
constexpr int sceneCount = fox::infoOf(fox::Game::memory).levels;
constexpr int questionsPerScene = 3;

// How many characters the panels hold.
constexpr std::size_t longestStatement = 48;
constexpr std::size_t longestExplanation = 58;

/// A quiz whose questions have four answers.
struct ChoiceQuiz {
    // Begins every key of the quiz, as in `game612_ask_1`.
    std::string_view keyPrefix;
    std::size_t longestQuestion;
    std::size_t longestAnswer;
};

// The limits are in the quiz's description, so that both quizzes can share `addQuestion`.
constexpr ChoiceQuiz fourChoiceQuiz{.keyPrefix = "game612", .longestQuestion = 45, .longestAnswer = 11};
constexpr ChoiceQuiz memoryQuiz{.keyPrefix = "game599", .longestQuestion = 26, .longestAnswer = 9};

// Ties a column of the table to the capital letter that stands for it in the column "right" and in
// the keys.
struct Choice {
    std::string_view column;
    std::string_view letter;
};

constexpr std::array<Choice, 4> choices{{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}};

/// 1 for A to 4 for D.
int rightChoice(const Row& row) {
    // The comparison is exact, so a small "b" is refused. "B" is found at index 1 and gives 2.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (row["right"] == choices[i].letter) return static_cast<int>(i) + 1;
    }
    row.fail("\"right\" must be A, B, C or D");
}

// Adds the question, its four answers and the number of the right one, all under the same id. For
// the memory quiz the id has two parts: `2_3` leads to keys such as `game599_answerB_2_3`.
void addQuestion(Plan& plan, const ChoiceQuiz& quiz, std::string_view id, const Row& row) {
    plan.addText(fmt::format("{}_ask_{}", quiz.keyPrefix, id), row.text("question", quiz.longestQuestion),
                 row.origin());
    // Begins empty for each question, so different questions may offer the same answer. Within one
    // question, a repeated answer would leave two buttons with the same text and only one of them
    // right.
    std::set<std::string> answers;
    for (const Choice& choice : choices) {
        const std::string& answer = row.text(choice.column, quiz.longestAnswer);
        if (!answers.insert(answer).second) row.fail(fmt::format("\"{}\" is offered twice", answer));
        plan.addText(fmt::format("{}_answer{}_{}", quiz.keyPrefix, choice.letter, id), answer, row.origin());
    }
    plan.addInteger(fmt::format("{}_right_{}", quiz.keyPrefix, id), rightChoice(row), row.origin());
}

// Any other spelling stops the bake instead of passing for false.
bool isTrue(const Row& row) {
    const std::string& truth = row["truth"];
    if (truth != "yes" && truth != "no") row.fail("\"truth\" must be yes or no");
    return truth == "yes";
}

/// Six right answers pass a level, so with any other split one button alone would pass it.
void requireEvenLevels(const Table& table) {
    // The inner loop reads ten rows from each start without looking at the table's end, so the
    // number of rows must be a multiple of ten. The caller makes sure of it by checking the size
    // first.
    for (int first = 0; first < table.size(); first += statementsPerLevel) {
        int trueCount = 0;
        for (int i = first; i < first + statementsPerLevel; ++i) trueCount += isTrue(table.rows()[i]) ? 1 : 0;
        if (trueCount != statementsPerLevel / 2) {
            // The fault belongs to the level as a whole, so it is reported at the level's first
            // row. A `first` of 20 is level 3.
            table.rows()[first].fail(fmt::format("level {} has {} true statements instead of {}",
                                                 first / statementsPerLevel + 1, trueCount,
                                                 statementsPerLevel / 2));
        }
    }
}

}  // namespace

void readFourChoiceQuestions(Plan& plan, const fs::path& file) {
    const Table table(file, {"question", "a", "b", "c", "d", "right"});
    // Here the size is checked before any question is added.
    table.requireSize(questionCount);
    table.requireUnique("question");

    int id = 0;
    for (const Row& row : table) addQuestion(plan, fourChoiceQuiz, std::to_string(++id), row);
}

void readMemoryQuestions(Plan& plan, const fs::path& file) {
    const Table table(file, {"level", "question", "a", "b", "c", "d", "right"});
    table.requireUnique("question");

    for (int i = 0; i < table.size(); ++i) {
        const Row& row = table.rows()[i];
        // Row index 7 gives level 7 / 3 + 1 = 3 and question 7 % 3 + 1 = 2, so its id is `3_2`.
        const int level = i / questionsPerScene + 1;
        const int number = i % questionsPerScene + 1;
        // The column only confirms the place of the row; the keys come from the index. If level 1
        // has just two rows, the next row says 2 where 1 is expected, and the gap is found there.
        if (row.integer("level") != level)
            row.fail(fmt::format("expected question {} of level {}", number, level));
        addQuestion(plan, memoryQuiz, fmt::format("{}_{}", level, number), row);
    }
    // The check of levels cannot notice rows missing at the end, so the total is needed as well.
    table.requireSize(sceneCount * questionsPerScene);
}

void readYesNoStatements(Plan& plan, const fs::path& file) {
    const Table table(file, {"statement", "truth", "explanation"});
    // Has to come before `requireEvenLevels`, which relies on full levels.
    table.requireSize(statementCount);
    table.requireUnique("statement");
    table.requireUnique("explanation");
    requireEvenLevels(table);

    // The game stores the number of the right button, not a truth value.
    constexpr int yesButton = 0;
    constexpr int noButton = 1;
    int id = 0;
    for (const Row& row : table) {
        ++id;
        plan.addText(fmt::format("game600_ask_{}", id), row.text("statement", longestStatement),
                     row.origin());
        // A true statement is therefore stored as 0 and a false one as 1.
        plan.addInteger(fmt::format("game600_answer_{}", id), isTrue(row) ? yesButton : noButton,
                        row.origin());
        plan.addText(fmt::format("game600_des_{}", id), row.text("explanation", longestExplanation),
                     row.origin());
    }
}

}  // namespace bake

// The readers of the four-choice and the yes-or-no quiz. An item's id is its place in the table, from 1.

#include <fmt/format.h>

#include <array>
#include <set>

#include "bake/content/readers.h"
#include "bake/table.h"
#include "bake/text.h"

namespace bake {
namespace {

constexpr int questionCount = 300;
constexpr int statementCount = 350;
constexpr int statementsPerLevel = 10;

// How many characters the panels hold.
constexpr std::size_t longestQuestion = 45;
constexpr std::size_t longestAnswer = 11;
constexpr std::size_t longestStatement = 48;
constexpr std::size_t longestExplanation = 58;

struct Choice {
    std::string_view column;
    std::string_view letter;
};

constexpr std::array<Choice, 4> choices{{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}};

const std::string& fittingText(const Row& row, std::string_view column, std::size_t longest) {
    const std::string& text = row.text(column);
    if (characters(text).size() > longest)
        row.fail(fmt::format("\"{}\" is longer than {} characters", column, longest));
    return text;
}

/// 1 for A to 4 for D.
int rightChoice(const Row& row) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (row["right"] == choices[i].letter) return static_cast<int>(i) + 1;
    }
    row.fail("\"right\" must be A, B, C or D");
}

bool isTrue(const Row& row) {
    const std::string& truth = row["truth"];
    if (truth != "yes" && truth != "no") row.fail("\"truth\" must be yes or no");
    return truth == "yes";
}

/// Six right answers pass a level, so with any other split one button alone would pass it.
void requireEvenLevels(const Table& table) {
    for (int first = 0; first < table.size(); first += statementsPerLevel) {
        int trueCount = 0;
        for (int i = first; i < first + statementsPerLevel; ++i) trueCount += isTrue(table.rows()[i]);
        if (trueCount != statementsPerLevel / 2) {
            table.rows()[first].fail(fmt::format("level {} has {} true statements instead of {}",
                                                 first / statementsPerLevel + 1, trueCount,
                                                 statementsPerLevel / 2));
        }
    }
}

}  // namespace

void readFourChoiceQuestions(Plan& plan, const fs::path& file) {
    const Table table(file, {"question", "a", "b", "c", "d", "right"});
    table.requireSize(questionCount);
    table.requireUnique("question");

    int id = 0;
    for (const Row& row : table) {
        ++id;
        plan.addText(fmt::format("game612_ask_{}", id), fittingText(row, "question", longestQuestion),
                     row.origin());
        std::set<std::string> answers;
        for (const Choice& choice : choices) {
            const std::string& answer = fittingText(row, choice.column, longestAnswer);
            if (!answers.insert(answer).second) row.fail(fmt::format("\"{}\" is offered twice", answer));
            plan.addText(fmt::format("game612_answer{}_{}", choice.letter, id), answer, row.origin());
        }
        plan.addInteger(fmt::format("game612_right_{}", id), rightChoice(row), row.origin());
    }
}

void readYesNoStatements(Plan& plan, const fs::path& file) {
    const Table table(file, {"statement", "truth", "explanation"});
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
        plan.addText(fmt::format("game600_ask_{}", id), fittingText(row, "statement", longestStatement),
                     row.origin());
        plan.addInteger(fmt::format("game600_answer_{}", id), isTrue(row) ? yesButton : noButton,
                        row.origin());
        plan.addText(fmt::format("game600_des_{}", id), fittingText(row, "explanation", longestExplanation),
                     row.origin());
    }
}

}  // namespace bake

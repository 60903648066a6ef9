#pragma once

#include <utility>
#include <vector>

namespace fox {

/// The questions of one level, how far the player is, and how many answers were right.
class QuizRound {
public:
    QuizRound(std::vector<int> questionIds, int needed)
        : configIdMap_(std::move(questionIds)), needed_(needed) {}

    int size() const { return static_cast<int>(configIdMap_.size()); }
    /// The place of the current question, counted from 1.
    int number() const { return number_; }
    int questionId() const { return configIdMap_[number_ - 1]; }
    bool isLastQuestion() const { return number_ == size(); }
    void moveOn() { ++number_; }

    int rightAnswers() const { return rightAnswers_; }
    void countRightAnswer() { ++rightAnswers_; }
    /// The right answers that pass the level.
    int needed() const { return needed_; }
    bool isPassed() const { return rightAnswers_ >= needed_; }

private:
    /// The id of each question, in the order of asking.
    std::vector<int> configIdMap_;
    int needed_;
    int number_ = 1;
    int rightAnswers_ = 0;
};

/// Ten questions drawn from the level's own thirty.
QuizRound fourChoiceRound(int level);
/// The level's ten statements, in order.
QuizRound yesNoRound(int level);
/// The three questions about a picture, numbered within their level. Any answers pass.
QuizRound memoryRound();

}  // namespace fox

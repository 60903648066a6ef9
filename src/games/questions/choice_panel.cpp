/*
 * Lays out a question and its four answers on a layer of their own, fills them from the text
 * table, and tells which answer a point hits and whether it is right. ask() must come before
 * isAnswerRight(), which looks up the last id asked.
 */
#include "games/questions/choice_panel.h"

#include <fmt/core.h>

namespace fox {

ChoicePanel::ChoicePanel(PlaySence& screen, const Look& look) : screen_(screen), layer_(screen.addLayer()) {
    TextPlace question = look.question;
    question.layer = layer_;
    question_ = screen.addLabel("", question);
    for (int i = 0; i < choiceCount; ++i) {
        const float y = look.rows[i];
        rows_[i] = screen.addPicture(screen.asset(fmt::format("bganswer_{}.png", "abcd"[i])),
                                     {.at = {50, y}, .scale = look.rowScale, .layer = layer_});
        answers_[i] = screen.addLabel(
            "", {.at = {52, y}, .size = look.answerSize, .scale = 0.5, .color = black, .layer = layer_});
    }
}

void ChoicePanel::ask(const std::string& id) {
    id_ = id;
    question_->setText(texts().text(key("ask")));
    // For id 7 the fields read are ask_7, then answerA_7 to answerD_7; the right choice is under
    // right_7.
    for (int i = 0; i < choiceCount; ++i)
        answers_[i]->setText(texts().text(key(fmt::format("answer{}", "ABCD"[i]))));
}

std::optional<int> ChoicePanel::choiceAt(Vec2 point) const {
    for (int i = 0; i < choiceCount; ++i) {
        if (rows_[i]->isHit(point)) return i + 1;
    }
    return std::nullopt;
}

bool ChoicePanel::isAnswerRight(int choice) const {
    return choice == texts().integer(key("right"));
}

}  // namespace fox

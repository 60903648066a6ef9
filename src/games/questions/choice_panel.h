#pragma once

#include <array>
#include <optional>
#include <string>

#include "games/common/play_sence.h"

namespace fox {

/// A question of the text table and its four answers. A choice is 1 for A to 4 for D.
class ChoicePanel {
public:
    static constexpr int choiceCount = 4;

    struct Look {
        TextPlace question;
        /// The heights of the answers, in percent of the window.
        std::array<float, choiceCount> rows{};
        Scale rowScale;
        float answerSize = 0;
    };

    ChoicePanel(PlaySence& screen, const Look& look);

    /// Shows the question whose text keys end in `id`.
    void ask(const std::string& id);
    void hide() const { layer_->setVisible(false); }

    std::optional<int> choiceAt(Vec2 point) const;
    bool isAnswerRight(int choice) const;
    Vec2 rowPosition(int choice) const { return rows_[choice - 1]->position(); }
    Vec2 textPosition(int choice) const { return answers_[choice - 1]->position(); }

private:
    std::string key(const std::string& field) const { return screen_.asset(field + "_" + id_); }

    const PlaySence& screen_;
    std::string id_;
    Node* layer_;
    Label* question_ = nullptr;
    std::array<Node*, choiceCount> rows_{};
    std::array<Label*, choiceCount> answers_{};
};

}  // namespace fox

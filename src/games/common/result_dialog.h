#pragma once

#include <string>

#include "app/sence.h"

namespace fox {

class PlaySence;

/// The picture and the buttons that a play screen shows when its level has ended. The screen adds whatever
/// else its dialog has.
class ResultDialog {
public:
    enum class Choice { none, main, retry, next };

    struct ButtonLook {
        std::string picture;  ///< Empty where the game has no such button.
        Vec2 at;              ///< In percent of the window.
    };

    struct Look {
        std::string success;
        std::string finish;  ///< For a pass of the last level.
        std::string fail;
        Vec2 at;  ///< In percent of the window.
        Scale scale;
        ButtonLook main;
        ButtonLook retry;
        ButtonLook next;  ///< Offered only after a pass below the last level.
        Scale buttonScale;
        int z = 0;
    };

    void show(PlaySence& screen, const Look& look, bool passed);
    bool isShown() const { return picture_ != nullptr; }
    /// The button that holds `point`; none before the dialog is shown.
    Choice choiceAt(Vec2 point) const;

private:
    Node* picture_ = nullptr;
    Node* main_ = nullptr;
    Node* retry_ = nullptr;
    Node* next_ = nullptr;
};

}  // namespace fox

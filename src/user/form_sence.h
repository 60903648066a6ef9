#pragma once

#include "engine/widgets/edit_box.h"
#include "user/user_sence.h"

namespace fox {

/// The frame of the four forms: a commit and a cancel button, and a dialog that is shown as soon as the
/// player commits, without waiting for the backend. A visit commits once at most.
class FormSence : public UserSence {
protected:
    struct ButtonLook {
        const char* picture;
        Vec2 at;
        double scale;
        const char* captionKey;  ///< Left out where the picture has its own words.
    };
    static constexpr ButtonLook dialogBackButton{"comment_btn_back.png", {50, 40}, 0.9};

    /// `clickSwitch` is the switch that all the form's clicks obey.
    FormSence(const std::string& background, Switch clickSwitch);

    /// `box` is the text box before scaling.
    void addExplanation(const std::string& key, Vec2 at, float size, Size box);
    void addButtons(const ButtonLook& commitLook, const ButtonLook& cancelLook);
    /// Comes last, so that the dialog lies above all else. Returns the dialog.
    Node* initDialog(const std::string& picture, const ButtonLook& button = dialogBackButton);

    /// Stores and sends what the form is for.
    virtual void commitRequest() = 0;
    virtual void dialogButtonTapped() { leave(); }
    void keyback() override { leave(); }

    void click() const { playClick(clickSwitch_); }
    bool isSent() const { return dialog_->isVisible(); }
    Button& commitButton() const { return *commitButton_; }
    const std::string& userId() const { return userId_; }

private:
    enum class Role { commit, cancel, dialog };

    Button* addFormButton(Role role, const ButtonLook& look, Node* inside = nullptr);
    void onButtonClicked(Role role);
    void commit();
    void leave();

    Switch clickSwitch_;
    std::string userId_ = settings().text(userIdKey);
    Button* commitButton_ = nullptr;
    Node* dialog_ = nullptr;
};

/// A form that sends what the player writes. It can be committed once a change has left text in its box.
class TextFormSence : public FormSence {
protected:
    /// `path` is where the backend takes the text.
    TextFormSence(const std::string& background, std::string path);

    EditBox* addEditBox(const Place& place);
    void addTextButtons(const char* commitPicture, float percentUp);

private:
    void commitRequest() override;

    std::string path_;
    EditBox* editBox_ = nullptr;
};

}  // namespace fox

#pragma once

#include <string>

#include "support/app_test.h"
#include "user/forms.h"
#include "user/my_collect_info_sence.h"
#include "user/my_sence.h"

namespace fox::test {

/// How a player finds one of the four forms.
struct Form {
    const char* name;
    const char* menuKey;
    bool takesText;
    Vec2 commit;  ///< In percent of the window, like `cancel`.
    Vec2 cancel;
    const char* dialog;
};

inline constexpr Form feedback{"Feedback", "my_btn_yjfk", true, {30, 37}, {70, 37}, "comment_dialog_bg.png"};
inline constexpr Form correction{"Correction", "my_btn_xxgz", true,
                                 {30, 10},     {70, 10},      "comment_update_dialog_bg.png"};
inline constexpr Form deletion{"Deletion", "my_btn_xxzx", false,
                               {30, 13},   {70, 13},      "del_account_dialog_bg.png"};
inline constexpr Form withdrawal{"Withdrawal", "my_btn_chtyyszc", false,
                                 {25, 13},     {75, 13},          "my_dialog_bg.png"};

inline void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

/// Starts with a player who has agreed to the privacy policy.
class UserTest : public AppTest {
protected:
    static constexpr const char* userId = "1699999999";

    UserTest() {
        store("appUseTime_new", 1);
        store("user_id", userId);
    }

    void enter(const std::string& menuKey) {
        open(MySence::createScene);
        tapText(texts().text(menuKey));
        waitForScreen();
        takeEffects();
    }
    void write(const std::string& text) {
        tap("comment_editbox_bg.png");
        type(text);
    }
    /// Opens `form` and makes it ready to be committed.
    void fillIn(const Form& form, const std::string& text = "你好") {
        enter(form.menuKey);
        if (form.takesText) write(text);
    }
    void submit(const Form& form, const std::string& text = "你好") {
        fillIn(form, text);
        tap(fromPercent(form.commit));
    }
    void tapDialogButton() { tap(fromPercent({50, 40})); }
};

}  // namespace fox::test

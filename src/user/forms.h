#pragma once

#include "app/build_settings.h"
#include "user/form_sence.h"

namespace fox {

/// Information correction. It opens with the text that was last sent.
class AccountUpdateSence : public TextFormSence {
public:
    static ScreenPtr createScene() { return std::make_unique<AccountUpdateSence>(); }

    AccountUpdateSence();
};

/// Feedback.
class CommentSence : public TextFormSence {
public:
    /// The package id that every post carries.
    static constexpr const char* packge = build::packageId;

    static ScreenPtr createScene() { return std::make_unique<CommentSence>(); }

    CommentSence();
};

/// Account deletion.
class DelAccountSence : public FormSence {
public:
    static ScreenPtr createScene() { return std::make_unique<DelAccountSence>(); }

    DelAccountSence();

private:
    void commitRequest() override;
};

/// Withdrawal of consent. Once it is committed, the only way on is to end the app.
class CheHuiYszcSence : public FormSence {
public:
    static ScreenPtr createScene() { return std::make_unique<CheHuiYszcSence>(); }

    CheHuiYszcSence();

private:
    void commitRequest() override;
    void dialogButtonTapped() override;
    void keyback() override;
    void doDelayExit();
};

}  // namespace fox

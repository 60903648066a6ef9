#pragma once

#include "user/user_sence.h"

namespace fox {

/// The user centre's menu: a column of buttons that lead to the privacy services.
class MySence : public UserSence {
public:
    static ScreenPtr createScene() { return std::make_unique<MySence>(); }

    MySence();

private:
    void keyback() override;
};

}  // namespace fox

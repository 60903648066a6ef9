#pragma once

#include "engine/widgets/list_view.h"
#include "user/user_sence.h"

namespace fox {

/// The list of the personal information that the app holds, and why it does.
class MyCollectInfoSence : public UserSence {
public:
    static ScreenPtr createScene() { return std::make_unique<MyCollectInfoSence>(); }

    MyCollectInfoSence();

private:
    void keyback() override;
    /// `key` ends the row's text keys. An empty `value` counts as not collected.
    void addRow(ListView& list, const std::string& key, const std::string& value);
};

}  // namespace fox

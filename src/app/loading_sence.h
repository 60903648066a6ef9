#pragma once

#include "app/game_catalogue.h"
#include "app/sence.h"

namespace fox {

/// The first screen: it preloads the pictures that many screens share, and then opens the main menu.
class LoadingSence : public Sence {
public:
    /// The number of games in the hub.
    static constexpr int objNum = gameCatalogue.size();

    static ScreenPtr createScene() { return std::make_unique<LoadingSence>(); }
    LoadingSence();

private:
    void loadingCallBack();

    Label* percentage_ = nullptr;
    int requested_ = 0;
    int completed_ = 0;
};

}  // namespace fox

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/screen.h"

namespace fox::test {

struct NamedScreen {
    std::string name;
    std::function<ScreenPtr()> create;
};

/// Every screen after the loading screen, each game with its first and its last level.
std::vector<NamedScreen> everyScreen();

}  // namespace fox::test

#pragma once

#include <filesystem>

#include "engine/application.h"
#include "engine/platform.h"

namespace fox::sdl {

struct DesktopSetup {
    std::filesystem::path assets;
    std::filesystem::path writable;
    std::filesystem::path font;
    Size scene;
};

/// Runs the app in a window until it quits or the window is closed, and then lets posts in flight finish.
/// Throws `std::runtime_error` if there is no display.
void runOnDesktop(Application& application, HostBridge& host, const DesktopSetup& setup);

}  // namespace fox::sdl

#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace fox {

/// Creates the application object, in place of any earlier one. A host calls this when it loads the library.
void nativeEntry();

/// Runs the application object in a window until the app ends. Returns the process's exit code.
int runApp(HostBridge& host);

/// The baked assets, which lie beside the library and its executable.
std::filesystem::path assetFolder();
inline constexpr const char* fontAsset = "font.ttc";

}  // namespace fox

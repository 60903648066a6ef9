/*
 * Creates the application object and runs it on the desktop with the folders it needs. Assets are
 * looked up beside the binary that holds this code, while saved data goes to the user's data
 * folder. nativeEntry() must come before runApp(), which dereferences the object.
 */
#include "host/native_entry.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <pwd.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdlib>

#include "app/app_hooks.h"
#include "app/layout.h"
#include "engine/sdl/desktop.h"

namespace fox {
namespace {

std::unique_ptr<AppHooks> application;

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // Without a usable HOME the user database is asked. If that has no entry either, the path
    // names a folder that is not expected to exist.
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "/nonexistent";
}

std::filesystem::path writableFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. With HOME=/home/user the result is then
    // /home/user/.local/share/lanternfox.
    const bool isSet = dataHome != nullptr && *dataHome != '\0';
    return (isSet ? std::filesystem::path(dataHome) : homeFolder() / ".local/share") / "lanternfox";
}

}  // namespace

void nativeEntry() {
    syslog(LOG_USER | LOG_DEBUG, "main: nativeEntry");
    application = std::make_unique<AppHooks>();
}

std::filesystem::path assetFolder() {
    Dl_info library{};
    // The address of a variable from this module makes dladdr() name the file that contains it,
    // whether that is an executable or a library loaded by Java.
    dladdr(&application, &library);
    return std::filesystem::weakly_canonical(library.dli_fname).parent_path() / "assets";
}

int runApp(HostBridge& host) {
    // Exceptions stop here, as the caller may be Java; they become a message and a failure code.
    try {
        const std::filesystem::path assets = assetFolder();
        if (!std::filesystem::is_directory(assets))
            throw std::runtime_error("no asset folder at " + assets.string());
        sdl::runOnDesktop(*application, host,
                          {.assets = assets,
                           .writable = writableFolder(),
                           .font = assets / fontAsset,
                           .scene = designSize});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lanternfox: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace fox

/*
 * Gives the engine its texts, view name and frame interval before the loading screen is built and
 * shown, and stops the frame loop from entering the background until the return.
 */
#include "app/app_hooks.h"

#include "app/build_settings.h"
#include "app/loading_sence.h"

namespace fox {

SurfaceFormat AppHooks::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0};
}

bool AppHooks::launch() {
    engine().texts.load("strings.plist");
    engine().viewName = build::viewName;
    engine().frameInterval = 0.025s;
    stage().show(LoadingSence::createScene());
    return true;
}

void AppHooks::enterBackground() {
    engine().stopFrameLoop();
}

void AppHooks::enterForeground() {
    engine().startFrameLoop();
}

}  // namespace fox

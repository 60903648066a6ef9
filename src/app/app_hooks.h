/*
 * Declares the overrides that supply the surface format and react to launch, background and
 * foreground.
 */
#pragma once

#include "engine/application.h"

namespace fox {

/// The application object.
class AppHooks : public Application {
public:
    SurfaceFormat surfaceFormat() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace fox

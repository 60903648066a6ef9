#pragma once

namespace fox {

/// The bits per pixel that the app asks of its drawing surface.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

/// The moments at which the engine calls the app.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window is made.
    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Shows the first screen. False ends the app.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace fox

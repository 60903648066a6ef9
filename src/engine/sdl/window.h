#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/scene/canvas.h"

namespace fox::sdl {

/// A window that shows the scene scaled to fit, with black bars beside it where the shapes differ.
/// It must outlive every texture that was drawn on it.
class Window {
public:
    using Painter = std::function<void(Canvas&)>;

    /// Throws `std::runtime_error` if there is no display.
    static std::unique_ptr<Window> open(const std::string& title, Size scene, const SurfaceFormat& format);
    /// A window in memory, exactly as large as the scene, which needs no display.
    static std::unique_ptr<Window> openOffscreen(Size scene);

    virtual ~Window() = default;

    virtual void show(const Painter& paint) = 0;
    /// Draws a frame and returns its pixels instead of showing it.
    virtual Image photograph(const Painter& paint) = 0;

    /// The size in the units of mouse events.
    virtual Size size() const = 0;
    /// Between the scene's space and that of mouse events, whose y axis points down.
    virtual Transform sceneToWindow() const = 0;
};

}  // namespace fox::sdl

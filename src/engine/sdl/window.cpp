/*
 * Draws the scene with an SDL renderer, either in a window on the display or in memory. For each
 * frame the window has the canvas clear itself and work out the transform from scene units to
 * pixels, then hands it to the painter, whose calls end up as pairs of textured or plain
 * triangles. Drawing depends on that transform, so a frame has to begin before anything is
 * painted. Uploaded pictures are kept with the texture they belong to, in several sizes, while
 * snapshots are kept by the canvas. Video, window and renderer start in that order and end in
 * reverse.
 */
#include "engine/sdl/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/sdl/handles.h"

namespace fox::sdl {
namespace {

constexpr int bytesPerPixel = 4;

/// What the renderer holds of one texture: the picture at full size, halved, quartered and so on. Each is
/// made when it is first needed, because filtering alone keeps a picture smooth only down to half its size.
using Uploads = std::array<Owned<SDL_Texture>, 5>;

/// The largest transform that fits the scene into `room`, centred, with the y axis turned downwards.
Transform fit(Size scene, Size room) {
    // A scene of 1000 by 500 in a room of 800 by 600 gets a zoom of 0.8 and bars of 0 and 100. Its
    // bottom edge then lands on pixel row 500 and its top edge on row 100.
    const float zoom = std::min(room.x / scene.x, room.y / scene.y);
    const Vec2 bars = (room - scene * zoom) / 2;
    return {{zoom, 0}, {0, -zoom}, {std::floor(bars.x), room.y - std::ceil(bars.y)}};
}

// Adds SDL's last error to the message, so it has to be called before another SDL call replaces
// that error.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Window* window, Size scene) : renderer_(SDL_CreateRenderer(window, -1, 0)), scene_(scene) {
        if (!renderer_) fail("cannot draw in the window");
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    }

    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// Clears the window or the snapshot being drawn on, and fits the scene into it.
    void begin() {
        int width = 0;
        int height = 0;
        // While a snapshot is the render target, this gives the snapshot's size, not the window's,
        // which lets capture() use the same method.
        SDL_GetRendererOutputSize(renderer(), &width, &height);
        // At least one pixel each way, so that the zoom does not become zero.
        toPixels_ = fit(scene_, {std::max(width, 1), std::max(height, 1)});
        SDL_RenderSetClipRect(renderer(), nullptr);
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer());
        // Keeps whatever the painter draws beyond the scene's edges off the black bars.
        clipTo({{}, scene_});
    }

    void draw(const Texture& texture, const Rect& part, const Quad& place, Color tint) override {
        // Taken from the lengths of the sides, so a turned quad is measured as correctly as an
        // upright one.
        const Size shown{(place.bottomRight - place.bottomLeft).length(),
                         (place.topLeft - place.bottomLeft).length()};
        // Half the width of a 400 texel picture, shown 100 units wide at 2 pixels per unit, gives
        // 200 / 200 = 1. The larger of the two axes picks the upload, so the picture is not
        // blurred along the axis that needs more detail.
        const Vec2 pixelsPerTexel = shown * pixelsPerUnit() / (part.size * texture.size());
        drawQuad(upload(texture, std::max(pixelsPerTexel.x, pixelsPerTexel.y)), part, place, tint);
    }

    void fill(const Quad& place, Color color) override { drawQuad(nullptr, wholePicture, place, color); }

    void clipTo(const Rect& area) override {
        const SDL_Rect pixels = pixelsOf(area);
        SDL_RenderSetClipRect(renderer(), &pixels);
    }

    // Paints into a texture as large as the scene's area on the window, without the bars. The
    // texture is made again when that size has changed. If there is no usable target, `paint` is
    // not called.
    void capture(Snapshot snapshot, const std::function<void()>& paint) override {
        Owned<SDL_Texture>& target = snapshots_[static_cast<std::size_t>(snapshot)];
        const SDL_Rect wanted = pixelsOf({{}, scene_});
        SDL_Rect actual{};
        if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &actual.w, &actual.h);
        if (actual.w != wanted.w || actual.h != wanted.h)
            target = createTexture(SDL_TEXTUREACCESS_TARGET, wanted.w, wanted.h);
        if (!target || SDL_SetRenderTarget(renderer(), target.get()) != 0) return;

        // begin() replaces the transform with one for the snapshot, so the window's own has to be
        // put back afterwards. The clip is not put back but set to the whole scene.
        const Transform onWindow = toPixels_;
        begin();
        paint();
        SDL_SetRenderTarget(renderer(), nullptr);
        toPixels_ = onWindow;
        clipTo({{}, scene_});
    }

    void draw(Snapshot snapshot, const Rect& part, const Quad& place, Color tint) override {
        // A snapshot that has not been captured has no texture and draws nothing.
        if (SDL_Texture* texture = snapshots_[static_cast<std::size_t>(snapshot)].get())
            drawQuad(texture, part, place, tint);
    }

    // The zoom is the same on both axes, so one of them is enough.
    float pixelsPerUnit() const override { return toPixels_.xAxis.x; }

private:
    SDL_Rect pixelsOf(const Rect& area) const {
        const Rect pixels = toPixels_(area).bounds();
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        // SDL wants the corner with the smallest y. As the transform has turned the y axis
        // downwards, that is what bottom() gives here, although it is the upper edge on the
        // screen.
        return {whole(pixels.left()), whole(pixels.bottom()), whole(pixels.size.x), whole(pixels.size.y)};
    }

    Owned<SDL_Texture> createTexture(SDL_TextureAccess access, int width, int height) const {
        Owned<SDL_Texture> texture(
            SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height));
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Returns the picture at the size that suits the scale, making and keeping it on first use.
    // The sizes are held by the texture, so they go when it goes.
    SDL_Texture* upload(const Texture& texture, float pixelsPerTexel) const {
        constexpr float smoothDownTo = 0.45F;
        if (!texture.uploaded) texture.uploaded = std::make_shared<Uploads>();
        Uploads& uploads = *static_cast<Uploads*>(texture.uploaded.get());
        std::size_t halvings = 0;
        // At 0.2 pixels per texel the scale doubles to 0.4 and then to 0.8, so the picture halved
        // twice is used. The loop stops at four halvings, the last place in the array.
        for (; pixelsPerTexel < smoothDownTo && halvings + 1 < uploads.size(); ++halvings)
            pixelsPerTexel *= 2;

        if (!uploads[halvings]) {
            Image image = texture.takePixels();
            for (std::size_t i = 0; i < halvings; ++i) image = image.halved();
            // At least a clear pixel, so that a file that has gone is not tried again in every frame.
            if (image.rgba.empty()) image = {1, 1, std::vector<std::uint8_t>(bytesPerPixel)};
            uploads[halvings] = createTexture(SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            SDL_UpdateTexture(uploads[halvings].get(), nullptr, image.rgba.data(),
                              image.width * bytesPerPixel);
        }
        return uploads[halvings].get();
    }

    // Sends one quad to the renderer; without a texture it is filled with the plain tint.
    void drawQuad(SDL_Texture* texture, const Rect& part, const Quad& place, Color tint) const {
        const auto vertex = [&](Vec2 corner, float u, float v) {
            const Vec2 pixel = toPixels_(corner);
            return SDL_Vertex{{pixel.x, pixel.y},
                              {tint.red, tint.green, tint.blue, tint.alpha},
                              {std::clamp(u, 0.F, 1.F), std::clamp(1 - v, 0.F, 1.F)}};
        };
        const std::array vertices{vertex(place.bottomLeft, part.left(), part.bottom()),
                                  vertex(place.bottomRight, part.right(), part.bottom()),
                                  vertex(place.topRight, part.right(), part.top()),
                                  vertex(place.topLeft, part.left(), part.top())};
        // Two triangles that share the diagonal from bottom left to top right.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer(), texture, vertices.data(), vertices.size(), triangles.data(),
                           triangles.size());
    }

    // Declared before the snapshots so that it is destroyed after them, since textures must not
    // outlast their renderer.
    Owned<SDL_Renderer> renderer_;
    Size scene_;
    Transform toPixels_;
    std::array<Owned<SDL_Texture>, 2> snapshots_;
};

class SdlWindow : public Window {
public:
    SdlWindow(Size scene, const std::function<SDL_Window*()>& create)
        : scene_(scene), window_(created(create)), canvas_(window_.get(), scene) {}

    void show(const Painter& paint) override {
        canvas_.begin();
        paint(canvas_);
        SDL_RenderPresent(canvas_.renderer());
    }

    // The image has the renderer's size in pixels, which on a high density display is larger than
    // size(). The pixels are read before anything is presented, because the back buffer is
    // undefined after that.
    Image photograph(const Painter& paint) override {
        canvas_.begin();
        paint(canvas_);
        Image image;
        SDL_GetRendererOutputSize(canvas_.renderer(), &image.width, &image.height);
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * bytesPerPixel);
        SDL_RenderReadPixels(canvas_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * bytesPerPixel);
        return image;
    }

    Size size() const override {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {width, height};
    }

    // The same fit as for drawing, but in the units of mouse events, which may differ from pixels.
    Transform sceneToWindow() const override { return fit(scene_, size()); }

private:
    // Runs while the members are being initialised, so it may use video_ but neither window_ nor
    // canvas_. `create` is called only once video is running.
    SDL_Window* created(const std::function<SDL_Window*()>& create) const {
        SDL_Window* window = video_.isRunning() ? create() : nullptr;
        if (window == nullptr) fail("cannot open a window");
        return window;
    }

    // The order of these members matters: the renderer needs the window, the window needs video,
    // and destruction runs from the last to the first.
    Subsystem video_{SDL_INIT_VIDEO};
    Size scene_;
    Owned<SDL_Window> window_;
    SdlCanvas canvas_;
};

// These attributes count only for windows created afterwards, so this has to come before
// createWindow().
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.multisamples);
}

/// Finding no display, SDL falls back on drivers that draw where nobody sees it.
void requireDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was chosen on purpose and is accepted, even if it shows
    // nothing.
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

/// The scene's own size, or less on a display too low for it.
Size windowSizeFor(Size scene) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || static_cast<float>(usable.h) >= scene.y) return scene;
    constexpr float shareOfDisplay = 0.92F;
    // Scales both sides alike: for a scene of 800 by 1200 and 1000 usable rows, the height becomes
    // 920 and the width about 613.
    return scene * (static_cast<float>(usable.h) * shareOfDisplay / scene.y);
}

SDL_Window* createWindow(const std::string& title, Size size, Uint32 flags) {
    const auto create = [&](Uint32 more) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.x), static_cast<int>(size.y), flags | more);
    };
    // Asked for OpenGL from the start, the renderer need not make the window a second time.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    // Where no OpenGL window can be had, a plain one still lets SDL pick another renderer.
    return window != nullptr ? window : create(0);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size scene, const SurfaceFormat& format) {
    return std::make_unique<SdlWindow>(scene, [&] {
        requireDisplay();
        request(format);
        return createWindow(title, windowSizeFor(scene), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    });
}

std::unique_ptr<Window> Window::openOffscreen(Size scene) {
    // Has to be set before SdlWindow starts video, which is when SDL picks its driver. The
    // override priority makes it win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return std::make_unique<SdlWindow>(scene, [scene] {
        request({.red = 8, .green = 8, .blue = 8});
        return createWindow("", scene, 0);
    });
}

}  // namespace fox::sdl

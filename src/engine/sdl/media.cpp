/*
 * Decodes and saves pictures, measures and draws text, and plays sound through SDL_image, SDL_ttf
 * and SDL_mixer. Pictures pass through a surface laid over plain RGBA rows, which serves both as
 * the target of a conversion and as the source of a PNG. The font and the audio object keep what
 * they have loaded in maps keyed by size or by file, failed attempts included, so asking again
 * does not open the file again. Both let go of these before they shut their library down. Pausing
 * works on the mixer's global state and so needs no audio object.
 */
#include "engine/sdl/media.h"

#include <SDL_image.h>

#include <map>
#include <unordered_map>

#include "engine/scene/text_layout.h"
#include "engine/sdl/handles.h"

namespace fox::sdl {
namespace {

constexpr int bytesPerPixel = 4;

/// A surface over the image's own pixels.
Owned<SDL_Surface> viewOf(const Image& image) {
    // The surface borrows the pixels and does not free them, so the image has to outlive it and
    // must not be resized meanwhile.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, bytesPerPixel * 8,
        image.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

// Converts a surface of another pixel format by blitting it onto a view of the new image. A null
// surface, as from a failed load, gives no image.
std::optional<Image> toImage(const Owned<SDL_Surface>& surface) {
    if (!surface) return std::nullopt;
    Image image{surface->w, surface->h, {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * bytesPerPixel);
    // With blending on, the blit would mix the picture into the empty target instead of copying
    // its colours and alpha as they are.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

class SdlImageDecoder : public ImageDecoder {
public:
    // Done here once, since SDL_image would otherwise do it on first use, on any of the loader threads.
    SdlImageDecoder() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

    std::optional<Image> decode(const std::filesystem::path& file) const override {
        // SDL keeps an error message for each thread, and frees it only for the threads that it has started.
        thread_local const struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); }
        } atThreadExit;
        return toImage(Owned<SDL_Surface>(IMG_Load(file.c_str())));
    }
};

// Measures text at one large size and draws it at the size asked for. Measurements are returned in
// ems: an advance of 256 pixels at size 512 gives 0.5.
class SdlFont : public Font {
public:
    explicit SdlFont(std::filesystem::path file) : file_(std::move(file)) {
        TTF_Init();
        measure_ = atSize(measuringSize);
    }
    ~SdlFont() override {
        // The fonts have to be closed while SDL_ttf is still running; left to the member's own
        // destructor, they would be closed after TTF_Quit.
        sizes_.clear();
        TTF_Quit();
    }

    float advance(char32_t character) override {
        if (isIdeograph(character) || measure_ == nullptr) return 1;
        // Each character is measured once, then answered from the map.
        const auto [entry, isNew] = advances_.try_emplace(character, 0);
        if (isNew)
            TTF_GlyphMetrics32(measure_, character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / measuringSize;
    }

    float lineHeight() const override {
        return measure_ != nullptr ? static_cast<float>(TTF_FontHeight(measure_)) / measuringSize : 1;
    }

    bool hasGlyph(char32_t character) const override {
        return measure_ != nullptr && TTF_GlyphIsProvided32(measure_, character) != 0;
    }

    Image rasterise(std::u32string_view line, int pixels) override {
        TTF_Font* font = atSize(pixels);
        if (font == nullptr || line.empty()) return {};
        // Drawn in white, which a tint can later multiply into another colour.
        const Owned<SDL_Surface> surface(
            TTF_RenderUTF8_Blended(font, encodeUtf8(line).c_str(), {255, 255, 255, 255}));
        return toImage(surface).value_or(Image{});
    }

private:
    static constexpr int measuringSize = 512;

    /// These are all one em wide, which saves loading their outlines to lay a text out.
    static bool isIdeograph(char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; }

    // Returns the font at this size, opening it on first use. If opening fails, the null entry
    // stays in the map and later calls return it without another attempt.
    TTF_Font* atSize(int pixels) {
        const auto [entry, isNew] = sizes_.try_emplace(pixels);
        if (isNew) {
            entry->second.reset(TTF_OpenFont(file_.c_str(), pixels));
            if (entry->second) {
                // Hinting would make widths depend on the pixel size, and kerning would make them
                // depend on neighbours. Without both, the advances measured at the large size hold
                // for a line drawn at a smaller one, apart from rounding.
                TTF_SetFontHinting(entry->second.get(), TTF_HINTING_NONE);
                TTF_SetFontKerning(entry->second.get(), 0);
            }
        }
        return entry->second.get();
    }

    std::filesystem::path file_;
    std::map<int, Owned<TTF_Font>> sizes_;
    TTF_Font* measure_ = nullptr;
    std::unordered_map<char32_t, int> advances_;
};

class SdlAudio : public Audio {
public:
    SdlAudio() {
        constexpr int samplesPerSecond = 44100;
        constexpr int bufferSamples = 1024;
        constexpr int effectChannels = 24;
        // If the subsystem or the device does not start, this stays false and the other methods do
        // nothing.
        open_ =
            system_.isRunning() && Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
        if (open_) Mix_AllocateChannels(effectChannels);
    }
    ~SdlAudio() override {
        // Music and effects have to be freed before the mixer closes. The audio subsystem itself
        // stops last, when the member system_ is destroyed after this body.
        music_.reset();
        effects_.clear();
        if (open_) Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const std::filesystem::path& file, bool loop) override {
        if (!open_) return;
        // Freeing the old music also halts it, so nothing plays on if the new file cannot be
        // loaded.
        stopMusic();
        music_.reset(Mix_LoadMUS(file.c_str()));
        // A file cut short before its first sound would be looped without end inside the mixer's callback.
        if (music_ && Mix_MusicDuration(music_.get()) > 0) Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    }
    void stopMusic() override { music_.reset(); }
    bool isMusicPlaying() const override { return music_ && Mix_PlayingMusic() != 0; }
    void setMusicVolume(float volume) override {
        // Maps 0 to 1 onto the mixer's range, so 0.5 becomes 64 of 128.
        if (open_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    }

    void preloadEffect(const std::filesystem::path& file) override { effect(file); }
    void playEffect(const std::filesystem::path& file) override {
        // Takes the first free channel; when all 24 are busy, the effect is not played. The 0
        // counts repeats, so the effect sounds once, whereas for music above it is 1 that means
        // once.
        if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(-1, chunk, 0);
    }
    void stopEffects() override {
        if (open_) Mix_HaltChannel(-1);
    }

private:
    Mix_Chunk* effect(const std::filesystem::path& file) {
        if (!open_) return nullptr;
        // A file that fails to load keeps its null entry, so it is neither played nor read again.
        const auto [entry, isNew] = effects_.try_emplace(file);
        if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
        return entry->second.get();
    }

    Subsystem system_{SDL_INIT_AUDIO};
    bool open_ = false;
    Owned<Mix_Music> music_;
    std::map<std::filesystem::path, Owned<Mix_Chunk>> effects_;
};

}  // namespace

std::unique_ptr<ImageDecoder> makeImageDecoder() {
    return std::make_unique<SdlImageDecoder>();
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const Owned<SDL_Surface> surface = viewOf(image);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::unique_ptr<Font> makeFont(const std::filesystem::path& file) {
    return std::make_unique<SdlFont>(file);
}

std::unique_ptr<Audio> makeAudio() {
    return std::make_unique<SdlAudio>();
}

void pauseSound(bool paused) {
    // Zero means that no audio device is open, so there is nothing to pause.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace fox::sdl

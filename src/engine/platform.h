#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/font.h"
#include "engine/scene/geometry.h"

// The seams between the engine and the machine. The desktop fills them with SDL, the tests with recorders.

namespace fox {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    /// Nothing for a file that is missing or damaged. Called from several threads at once.
    virtual std::optional<Image> decode(const std::filesystem::path& file) const = 0;
};

/// One piece of music at a time, and any number of effects over it. What cannot be played is silence.
class Audio {
public:
    virtual ~Audio() = default;
    /// Takes the place of the music that plays.
    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::filesystem::path& file) = 0;
    virtual void playEffect(const std::filesystem::path& file) = 0;
    virtual void stopEffects() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    /// Turns text input on; the input method shows its candidates beside `caret`.
    virtual void acceptText(const Rect& caret) = 0;
    virtual void refuseText() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

class Http {
public:
    virtual ~Http() = default;
    /// Sends a URL-encoded form and returns at once. Nobody learns whether it arrived.
    virtual void post(const std::string& url, const std::string& body) = 0;
};

/// The program that has loaded the app.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Calls the host activity's `void method(boolean)`. Does nothing where there is no such method or host.
    virtual void callActivity(const std::string& method, bool argument) = 0;
};

struct Platform {
    ImageDecoder& images;
    Font& font;
    Audio& audio;
    Clock& clock;
    Keyboard& keyboard;
    Browser& browser;
    Http& http;
    HostBridge& host;
};

}  // namespace fox

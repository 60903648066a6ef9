#pragma once

#include <string>

#include "engine/platform.h"
#include "engine/services/files.h"
#include "engine/services/settings.h"
#include "engine/services/sound.h"
#include "engine/services/text_table.h"
#include "engine/services/texture_cache.h"
#include "engine/stage.h"

namespace fox {

/// The services of one run of the app. There is one engine at a time, which `engine()` returns.
class Engine {
public:
    Engine(const Platform& machine, Files folders, Size sceneSize);

    /// Lets one frame interval pass, unless the frame loop is stopped.
    void step();
    void stopFrameLoop() { looping_ = false; }
    void startFrameLoop() { looping_ = true; }
    bool isLooping() const { return looping_; }
    /// Ends the app after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

private:
    /// Makes the engine the current one for as long as any of its members lives.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    };

    Registration registration_{*this};
    bool looping_ = true;
    bool quitting_ = false;

public:
    std::string viewName;
    Duration frameInterval = 25ms;

    Platform platform;
    Files files;
    Settings settings;
    TextTable texts;
    Sound sound;
    TextureCache textures;
    Stage stage;  // Last, since screens use the other services until they are destroyed.
};

Engine& engine();

inline Platform& platform() {
    return engine().platform;
}
inline Files& files() {
    return engine().files;
}
inline Settings& settings() {
    return engine().settings;
}
inline const TextTable& texts() {
    return engine().texts;
}
inline Sound& sound() {
    return engine().sound;
}
inline TextureCache& textures() {
    return engine().textures;
}
inline Stage& stage() {
    return engine().stage;
}

}  // namespace fox

#pragma once

#include <string>

#include "engine/platform.h"
#include "engine/services/files.h"

namespace fox {

/// Music and effects by asset name. New music takes the place of the old; a missing sound is silence.
class Sound {
public:
    Sound(Audio& audio, const Files& files) : audio_(audio), files_(files) {}

    void loopMusic(const std::string& name) { audio_.playMusic(locate(name), true); }
    void playMusicOnce(const std::string& name) { audio_.playMusic(locate(name), false); }
    void stopMusic() { audio_.stopMusic(); }
    bool isMusicPlaying() const { return audio_.isMusicPlaying(); }
    void setMusicVolume(float volume) { audio_.setMusicVolume(volume); }

    void preloadEffect(const std::string& name) { audio_.preloadEffect(locate(name)); }
    void playEffect(const std::string& name) { audio_.playEffect(locate(name)); }
    void stopEffects() { audio_.stopEffects(); }

private:
    std::filesystem::path locate(const std::string& name) const {
        std::filesystem::path file = files_.asset(name);
        if (!fileExists(file)) files_.reportMissing(name);
        return file;
    }

    Audio& audio_;
    const Files& files_;
};

}  // namespace fox

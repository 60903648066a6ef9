/*
 * Plays sounds subject to the two switches: an effect checks the one it is given, if any, while
 * music checks the music switch before it touches the volume.
 */
#include "app/game_util.h"

#include "engine/engine.h"

namespace fox {

void playEffect(const std::string& name, Switch obeys) {
    if (obeys == Switch::music && !GameUtil::isSoundOpen) return;
    if (obeys == Switch::effects && !GameUtil::isEffectOpen) return;
    sound().playEffect(name);
}

void playClick(Switch obeys) {
    playEffect("ef_btn.mp3", obeys);
}

void startMusic(const std::string& name, std::optional<float> volume) {
    if (!GameUtil::isSoundOpen) return;
    if (volume) sound().setMusicVolume(*volume);
    sound().loopMusic(name);
}

}  // namespace fox

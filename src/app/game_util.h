#pragma once

#include <optional>
#include <string>

namespace fox {

/// The two sound switches. They are on at every launch and are never stored.
struct GameUtil {
    /// The music switch, which the main menu's sound button toggles.
    static inline bool isSoundOpen = true;
    /// The effects switch, which a few effects of the quizzes obey.
    static inline bool isEffectOpen = true;
};

/// Which switch an effect obeys.
enum class Switch { none, music, effects };

void playEffect(const std::string& name, Switch obeys = Switch::none);
/// The click of most buttons.
void playClick(Switch obeys = Switch::none);

inline constexpr float halfVolume = 0.5F;
/// Loops `name` from its start, unless the music switch is off. Without `volume` the last one set stays.
void startMusic(const std::string& name, std::optional<float> volume = {});

}  // namespace fox

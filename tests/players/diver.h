#pragma once

#include <map>

#include "games/maps/eater/game_sence4.h"
#include "support/driver.h"

namespace fox::test {

/// Plays the eater with one finger. It sees only the fish in the window, and looks five times a second.
class Diver {
public:
    /// `app` shows a level that has just begun.
    explicit Diver(Driver& app);

    /// Plays until the level is decided or `limit` has passed. True if it is won.
    bool play(Duration limit = 600s);

private:
    /// In design pixels of the world, and those a second.
    struct Sighting {
        Vec2 at;
        Vec2 velocity;
        Size reach;  ///< How near its centre the hero's centre touches it.
        int worth;   ///< 0 if it is deadly.
    };

    std::vector<Sighting> look();
    Vec2 chooseTarget(Vec2 hero, const std::vector<Sighting>& fish);
    void steer();

    Driver& app_;
    GameSence4& screen_;
    const Game4Hero& hero_;
    std::map<const Node*, Vec2> lastSeen_;
    std::size_t patrolStop_ = 0;
};

}  // namespace fox::test

#pragma once

#include <map>

#include "games/maps/platformer/game_sence1.h"
#include "players/mountain.h"
#include "support/driver.h"

namespace fox::test {

/// Plays the platformer with one finger, which takes 0.3 s from one button to another. The player knows the
/// level's lie, finds its own way up, and shoots or dodges what it sees coming.
class Climber {
public:
    /// `app` shows a level that has just begun.
    explicit Climber(Driver& app);

    /// Plays until the level is decided or `limit` has passed. True if it is won.
    bool play(Duration limit = 300s);
    /// The level as it is shown, or as it would be with every wall broken.
    Mountain survey(bool withWalls = true) const;

private:
    enum class Button { left, right, up, fire };

    /// Something deadly that moves or can be shot, and where it will be at each coming step.
    struct Danger {
        std::vector<Vec2> path;
        float radius = 0;
        bool killable = false;
        bool walks = false;
    };

    Vec2 centre() const;
    Vec2 feet() const { return centre() - Vec2{0, Mountain::heroRadius}; }
    std::vector<Mountain::Raft> rafts() const;
    /// With `butting`, as if the walls over the hero were gone.
    std::vector<Danger> dangers(bool butting = false) const;
    /// Learns the cannons' rhythm from the shots in the air.
    void watchCannons();
    Danger nextShot(Vec2 cannon, int firedAt) const;
    Danger foresee(const Actor& actor, bool butting) const;
    /// The least room that the dangers leave a hero who follows `path` and then stands for `rest` steps.
    static float roomOn(const std::vector<Vec2>& path, int rest, const std::vector<Danger>& dangers);
    std::vector<Vec2> walkTo(float x) const;

    void decide();
    bool shoot();
    bool advance(const Mountain::Ledge& ledge);
    void evade(const Mountain::Ledge& ledge);
    /// The safe jump with the most slack to a ledge that is less than `jumpsToExit` from the exit.
    std::optional<Mountain::Jump> bestJump(int jumpsToExit) const;
    void make(const Mountain::Jump& jump);
    void goTowards(float x);

    /// Moves the finger towards a button; true once it is there.
    bool reach(Button button);
    void hold();
    void lift();
    void pass(int steps);

    Driver& app_;
    GameSence1& screen_;
    const Game1Hero& hero_;
    Vec2 exitFoot_;
    std::array<Vec2, 4> buttons_;
    std::vector<Mountain::Raft> rafts_;  ///< As they started.
    std::vector<const Game1MoveRoad*> roads_;
    std::optional<Mountain> mountain_;
    bool wallsChanged_ = true;
    std::size_t walls_ = 0;
    std::vector<Danger> dangers_;
    std::map<const Node*, int> firedAt_;

    int now_ = 0;
    int lastJump_ = 0;
    Button aim_ = Button::up;
    int arrival_ = 0;
    bool down_ = false;
};

}  // namespace fox::test

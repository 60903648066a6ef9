#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/maps/actor.h"

namespace fox::test {

/// A level of the platformer as a player understands it: its ledges, and the jumps between them that one
/// finger can make with time to spare. Lengths are in cells and times in physics steps.
class Mountain {
public:
    enum class Cell : char { air, rock, wall };
    static constexpr int columns = 16;
    static constexpr int rows = 80;
    using Cells = std::array<std::array<Cell, rows>, columns>;

    static constexpr float stepSeconds = 0.025F;
    static constexpr float gravity = 10;
    static constexpr float heroRadius = 0.7F;
    static constexpr float walkSpeed = 2.8F;
    static constexpr int noWayUp = 999;

    /// A moving platform. `x` and its limits are those of the middle.
    struct Raft {
        float x, lowX, highX, speed, halfWidth, top;

        float xAfter(int steps) const;
    };

    struct Ledge {
        float from, to, top;
        std::optional<std::size_t> raft;
        int jumpsToExit = noWayUp;
        /// Where a jump or a drop to a ledge nearer the exit starts.
        std::vector<float> takeOffs;
    };

    /// Straight up, and after `delay` to one side.
    struct Jump {
        Side side;
        int delay;
        std::vector<Vec2> path;  ///< Of the hero's centre, once any wall overhead has been butted away.
        const Ledge* landing = nullptr;
        bool butts = false;
        int slack = 0;  ///< How many tenths of a second early or late the finger may be.
    };

    Mountain(const Cells& cells, std::vector<Vec2> burrs, std::vector<Raft> rafts, Vec2 exitFoot);

    Cell at(float x, float y) const;
    /// The walls that jumping from `buttedFrom` would break do not count.
    bool isSolid(float x, float y, std::optional<Vec2> buttedFrom = {}) const;
    const std::vector<Ledge>& ledges() const { return ledges_; }
    /// The ledge under these feet, give or take `margin` to the side.
    const Ledge* ledgeAt(Vec2 feet, float margin) const;
    /// The fair jumps from here, with the rafts as they are now; without `rafts`, wherever they may be.
    std::vector<Jump> jumpsFrom(Vec2 feet, const std::vector<Raft>* rafts = nullptr) const;

private:
    void findLedges();
    void findWaysUp(Vec2 exitFoot);
    bool isNearBurr(Vec2 centre) const;
    bool isBlocked(Vec2 centre, std::optional<Vec2> buttedFrom = {}) const;
    /// Where a hero lands who steps into the air here.
    const Ledge* dropAt(Vec2 feet) const;
    /// The ledge that will be under these feet after `steps`, by when a raft may have moved away.
    const Ledge* footingAt(Vec2 feet, int steps, const std::vector<Raft>* rafts) const;
    Jump fly(Vec2 feet, Side side, int delay, const std::vector<Raft>* rafts) const;

    Cells cells_;
    std::vector<Vec2> burrs_;
    std::vector<Raft> rafts_;
    std::vector<Ledge> ledges_;  ///< The rafts' come first, in their order.
};

}  // namespace fox::test

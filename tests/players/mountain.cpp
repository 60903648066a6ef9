/*
 * Turns a grid of cells, burrs and rafts into ledges and the ways between them, by simulating the
 * hero's jumps step by step. The constructor runs findLedges() and then findWaysUp(), and this
 * order is needed: ways and landings are pointers into ledges_, which must not grow once they are
 * taken. findWaysUp() joins ledges by drops and by fair jumps, and numbers them by their distance
 * from the exit. jumpsFrom() serves there without rafts, and can also be called with the rafts'
 * present state, when fly() checks where each one will be at every step.
 */
#include "players/mountain.h"

#include <algorithm>
#include <cmath>

namespace fox::test {
namespace {

constexpr float jumpSpeed = 10.5F;
/// How high the head gets in a jump.
constexpr float headHeight = 7;
constexpr float halfWidth = Mountain::heroRadius + 0.1F;
constexpr float burrDistance = 1.5F;
constexpr float spotSpacing = 0.25F;
/// The hero obeys its buttons on the ground again only after this many steps.
constexpr int shortestJump = 46;
constexpr int longestJump = 130;
/// From the jump button to a direction button.
constexpr int shortestDelay = 12;
constexpr int longestDelay = 96;
// Four steps of 0.025 s. Delays are tried at this spacing, and slack is counted in it.
constexpr int tenth = 4;
constexpr int leastSlack = 2;

/// The places to try standing on, from `from` to `to`.
std::vector<float> spotsBetween(float from, float to) {
    std::vector<float> spots;
    for (int i = 0; from + static_cast<float>(i) * spotSpacing <= to; ++i)
        spots.push_back(from + static_cast<float>(i) * spotSpacing);
    return spots;
}

int cellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

}  // namespace

// Reflects the straight course at the limit it passes. With limits 2 and 6, a raft at 5 with speed
// 1 would be at 7 after 80 steps, so it is back at 5. This allows for one turn, so the overshoot
// must not exceed the distance between the limits.
float Mountain::Raft::xAfter(int steps) const {
    const float straight = x + speed * stepSeconds * static_cast<float>(steps);
    return 2 * std::clamp(straight, lowX, highX) - straight;
}

Mountain::Mountain(const Cells& cells, std::vector<Vec2> burrs, std::vector<Raft> rafts, Vec2 exitFoot)
    : cells_(cells), burrs_(std::move(burrs)), rafts_(std::move(rafts)) {
    findLedges();
    findWaysUp(exitFoot);
}

Mountain::Cell Mountain::at(float x, float y) const {
    if (x < 0 || x >= columns || y < 0 || y >= rows) return Cell::air;
    return cells_[static_cast<int>(x)][static_cast<int>(y)];
}

bool Mountain::isNearBurr(Vec2 centre) const {
    return std::ranges::any_of(burrs_, [&](Vec2 burr) {
        return std::abs(burr.y - centre.y) < burrDistance && (burr - centre).length() < burrDistance;
    });
}

// With `buttedFrom`, the feet at the start of a jump, walls above them up to headHeight count as
// gone if their column touches the hero's width. For feet at x = 5.5, those are columns 4, 5 and
// 6. Rock stays solid in any case.
bool Mountain::isSolid(float x, float y, std::optional<Vec2> buttedFrom) const {
    const Cell cell = at(x, y);
    if (cell != Cell::wall || !buttedFrom) return cell != Cell::air;
    return y < buttedFrom->y || y > buttedFrom->y + headHeight ||
           std::abs(std::floor(x) + 0.5F - buttedFrom->x) > halfWidth + 0.5F;
}

bool Mountain::isBlocked(Vec2 centre, std::optional<Vec2> buttedFrom) const {
    const int lastColumn = cellOf(centre.x + halfWidth);
    const int lastRow = cellOf(centre.y + heroRadius);
    for (int column = cellOf(centre.x - halfWidth); column <= lastColumn; ++column) {
        // The 0.01 keeps the floor that the hero stands on from counting as an obstacle.
        for (int row = cellOf(centre.y - heroRadius + 0.01F); row <= lastRow; ++row) {
            if (isSolid(static_cast<float>(column), static_cast<float>(row), buttedFrom)) return true;
        }
    }
    return false;
}

void Mountain::findLedges() {
    for (std::size_t i = 0; i < rafts_.size(); ++i)
        ledges_.push_back({rafts_[i].lowX, rafts_[i].highX, rafts_[i].top, i});
    for (int row = 1; row < rows; ++row) {
        const auto top = static_cast<float>(row);
        bool onLedge = false;
        for (const float x : spotsBetween(0.75F, columns - 0.75F)) {
            const Vec2 centre{x, top + heroRadius};
            // The hero stands where the cell under his middle is filled and his body meets neither
            // cells nor burrs. Neighbouring spots that pass are joined into one ledge.
            const bool stands = at(x, top - 0.5F) != Cell::air && !isBlocked(centre) && !isNearBurr(centre);
            if (stands && !onLedge) ledges_.push_back({x, x, top});
            if (stands) ledges_.back().to = x;
            onLedge = stands;
        }
    }
}

// First collects every way between two ledges, then works outwards from the exit in rounds. Round
// 1 finds the ledges with a way to the exit ledge, round 2 those with a way to one of these, and
// so on. A drop counts as much as a jump.
void Mountain::findWaysUp(Vec2 exitFoot) {
    struct Way {
        Ledge* from;
        float x;
        const Ledge* to;
    };
    std::vector<Way> ways;
    for (Ledge& ledge : ledges_) {
        if (&ledge == ledgeAt(exitFoot, 1)) ledge.jumpsToExit = 0;
        for (const float x : {ledge.from - 1, ledge.to + 1}) {
            if (const Ledge* below = dropAt({x, ledge.top})) ways.push_back({&ledge, x, below});
        }
        for (const float x : spotsBetween(ledge.from, ledge.to)) {
            for (const Jump& jump : jumpsFrom({x, ledge.top})) {
                // Many delays from one spot can reach the same ledge. Skipping a repeat of the
                // last way keeps takeOffs short.
                if (ways.empty() || ways.back().x != x || ways.back().to != jump.landing)
                    ways.push_back({&ledge, x, jump.landing});
            }
        }
    }
    for (int jumps = 1; jumps <= std::ssize(ledges_); ++jumps) {
        for (const auto& [from, x, to] : ways) {
            // A ledge numbered in this round can still gain take-offs in it, but one numbered
            // earlier keeps its shorter way. No shortest way needs more rounds than there are
            // ledges.
            if (to->jumpsToExit != jumps - 1 || from->jumpsToExit < jumps) continue;
            from->jumpsToExit = jumps;
            from->takeOffs.push_back(x);
        }
    }
}

// Falls straight down a cell at a time to the first filled cell. Gives null if a burr is in the
// way or the fall leaves the grid.
const Mountain::Ledge* Mountain::dropAt(Vec2 feet) const {
    for (; feet.y > 0; --feet.y) {
        if (isNearBurr(feet + Vec2{0, heroRadius})) break;
        if (at(feet.x, feet.y - 0.5F) != Cell::air) return ledgeAt(feet, spotSpacing);
    }
    return nullptr;
}

const Mountain::Ledge* Mountain::ledgeAt(Vec2 feet, float margin) const {
    const Ledge* nearest = nullptr;
    for (const Ledge& ledge : ledges_) {
        if (std::abs(ledge.top - feet.y) > 0.4F) continue;
        // A raft's ledge spans only the places of its middle, so its width is added here, less 0.7
        // at each end.
        const float reach = ledge.raft ? rafts_[*ledge.raft].halfWidth - 0.7F : 0;
        const float beside = std::abs(feet.x - std::clamp(feet.x, ledge.from - reach, ledge.to + reach));
        if (beside > margin) continue;
        // Shrinking the margin to the best distance so far leaves the nearest ledge at the end.
        margin = beside;
        nearest = &ledge;
    }
    return nearest;
}

const Mountain::Ledge* Mountain::footingAt(Vec2 feet, int steps, const std::vector<Raft>* rafts) const {
    const Ledge* ledge = ledgeAt(feet, 0.1F);
    if (ledge == nullptr || !ledge->raft || rafts == nullptr) return ledge;
    const Raft& raft = (*rafts)[*ledge->raft];
    return std::abs(raft.xAfter(steps) - feet.x) > raft.halfWidth - 0.3F ? nullptr : ledge;
}

Mountain::Jump Mountain::fly(Vec2 feet, Side side, int delay, const std::vector<Raft>* rafts) const {
    Jump jump{side, delay};
    jump.path.reserve(longestJump);
    Vec2 centre{feet.x, feet.y + heroRadius};
    float rise = jumpSpeed;
    for (int step = 1; step <= longestJump; ++step) {
        rise -= gravity * stepSeconds;
        Vec2 next = centre + Vec2{step > delay ? signOf(side) * walkSpeed : 0, rise} * stepSeconds;
        next.x = std::clamp(next.x, heroRadius, columns - heroRadius);

        // Landing means sinking through the row edge at or below the feet: from 12.1 to 11.9 they
        // land on 12. Even at step 130 the fall is about 0.55 cells a step, so no edge is skipped.
        const float top = std::floor(centre.y - heroRadius);
        const bool sinksPastTop = rise < 0 && next.y - heroRadius < top;
        if (const Ledge* ledge = sinksPastTop ? footingAt({next.x, top}, step, rafts) : nullptr) {
            // A landing sooner than this ends the flight but leaves `landing` null, which
            // jumpsFrom() takes as a failure.
            if (step >= shortestJump) jump.landing = ledge;
            break;
        }
        // Rock overhead stops the rise just below it, and the hero falls from there. Walls do not,
        // as the head breaks them.
        if (rise > 0 && at(next.x, next.y + heroRadius) == Cell::rock) {
            rise = 0;
            next.y = std::floor(next.y + heroRadius) - heroRadius - 0.01F;
        }
        const auto hits = [&](const Raft& raft) {
            // A raft is one cell thick. With 0.49 instead of 0.5, a hero standing on it does not
            // count as hit by it.
            return std::abs(next.y - (raft.top - 0.5F)) < heroRadius + 0.49F &&
                   std::abs(next.x - raft.xAfter(step)) < halfWidth + raft.halfWidth;
        };
        if (isNearBurr(next) || (rafts != nullptr && std::ranges::any_of(*rafts, hits))) break;
        if (isBlocked(next)) {
            // Tried again without the walls that this jump breaks. If the way is free then, the
            // flight goes on.
            if (isBlocked(next, feet)) break;
            jump.butts = true;
        }
        jump.path.push_back(centre = next);
    }
    return jump;
}

std::vector<Mountain::Jump> Mountain::jumpsFrom(Vec2 feet, const std::vector<Raft>* rafts) const {
    std::vector<Jump> fair;
    for (const Side side : {Side::left, Side::right}) {
        std::vector<Jump> tried;
        for (int delay = shortestDelay; delay <= longestDelay; delay += tenth) {
            tried.push_back(fly(feet, side, delay, rafts));
            // It failed before the finger had any say, and so would every later one.
            if (tried.back().landing == nullptr && std::ssize(tried.back().path) < delay) break;
        }
        for (auto run = tried.begin(); run != tried.end();) {
            const auto end = std::find_if(run, tried.end(),
                                          [&](const Jump& jump) { return jump.landing != run->landing; });
            for (auto jump = run; jump != end; ++jump) {
                // A run holds successive delays with the same landing, and slack is the distance
                // to its nearer end. A run of five has slacks 0, 1, 2, 1, 0, so only its middle
                // delay is fair.
                jump->slack = static_cast<int>(std::min(jump - run, end - 1 - jump));
                if (jump->landing != nullptr && jump->slack >= leastSlack) fair.push_back(std::move(*jump));
            }
            run = end;
        }
    }
    return fair;
}

}  // namespace fox::test

/*
 * Solves a sliding-car board by breadth-first search and drags the cars along the way it finds. A
 * Lane turns a car's offset into a bit mask of cells, and all offsets together are packed into one
 * integer, which makes board states cheap to compare and remember. The list of visits is both the
 * queue and the tree from which the way is read back.
 */
#include "players/car_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

namespace fox::test {
namespace {

constexpr int boardCells = 7;
// In percent of the window. Rows count downwards.
constexpr Vec2 boardCorner{16.4, 60.4};
// The negative height makes row centres descend from the corner: row 3 is centred at 60.4 - 6.8 *
// 3.5 = 36.6 percent. Dividing by this size gives positive row numbers again.
constexpr Vec2 cellSize{11.2, -6.8};

/// A bit for each cell of the board.
using Cells = std::uint64_t;
/// Three bits for each car: how far along its lane it stands.
using Position = std::uint64_t;

int offsetOf(Position position, std::size_t car) {
    return static_cast<int>(position >> (3 * car) & 7U);
}

Position withOffset(Position position, std::size_t car, int offset) {
    // Clears the car's bits before setting them: offset 5 for car 1 empties bits 3 to 5 and puts
    // in 5 << 3 = 40. An offset outside 0 to 7 would spill into other cars' bits.
    return (position & ~(Position{7} << (3 * car))) | static_cast<Position>(offset) << (3 * car);
}

/// A car and the row or column to which it keeps.
class Lane {
public:
    explicit Lane(const Sprite* car) : car_(car), isVertical_(car->size().y > car->size().x) {
        const Size size = car->size();
        // Set before start_, since halfLength() needs it. The cast drops the fraction, so a
        // picture 2.3 times as long as it is wide fills two cells.
        length_ = static_cast<int>(std::max(size.x, size.y) / std::min(size.x, size.y));
        const Vec2 centre = (car->position() - fromPercent(boardCorner)) / fromPercent(cellSize);
        line_ = static_cast<int>(std::floor(isVertical_ ? centre.x : centre.y));
        start_ = static_cast<int>(std::lround((isVertical_ ? centre.y : centre.x) - halfLength()));
        if (line_ < 0 || line_ >= boardCells || !fits(start_))
            throw std::runtime_error("a car is off the board");
        // The mask for offset 0, which cellsAt() shifts. A vertical car of two cells in column 2
        // has bits 2 and 9; offset 3 moves them by 21, to 23 and 30.
        for (int i = 0; i < length_; ++i)
            first_ |= Cells{1} << (isVertical_ ? i * boardCells + line_ : line_ * boardCells + i);
    }

    int start() const { return start_; }
    bool fits(int offset) const { return offset >= 0 && offset + length_ <= boardCells; }
    Cells cellsAt(int offset) const { return first_ << (isVertical_ ? offset * boardCells : offset); }
    // Accepts offsets that do not fit the board, because it shifts no bits; the last slide, to -1,
    // needs that.
    CarSlide slideTo(int offset) const {
        const float along = static_cast<float>(offset) + halfLength();
        const float across = static_cast<float>(line_) + 0.5F;
        return {car_, fromPercent(boardCorner +
                                  cellSize * (isVertical_ ? Vec2{across, along} : Vec2{along, across}))};
    }

private:
    float halfLength() const { return static_cast<float>(length_) / 2; }

    const Sprite* car_;
    bool isVertical_;
    int length_;
    int line_;
    int start_;
    Cells first_ = 0;
};

struct Visit {
    Position position;
    std::size_t parent;
    std::size_t movedCar;
};

/// The player's car is drawn first.
constexpr std::size_t hero = 0;

Cells takenCells(const std::vector<Lane>& lanes, Position position) {
    Cells taken = 0;
    for (std::size_t car = 0; car < lanes.size(); ++car) {
        const Cells cells = lanes[car].cellsAt(offsetOf(position, car));
        if ((taken & cells) != 0) throw std::runtime_error("two cars share a cell");
        taken |= cells;
    }
    return taken;
}

/// The slides that lead to the last visit. The final one goes on past the top row, into the exit.
std::vector<CarSlide> wayToLast(const std::vector<Lane>& lanes, const std::vector<Visit>& visits) {
    std::vector<CarSlide> slides;
    for (std::size_t i = visits.size() - 1; i != 0; i = visits[i].parent) {
        const Visit& visit = visits[i];
        slides.push_back(lanes[visit.movedCar].slideTo(offsetOf(visit.position, visit.movedCar)));
    }
    std::ranges::reverse(slides);
    slides.back() = lanes[hero].slideTo(-1);
    return slides;
}

}  // namespace

std::vector<CarSlide> solveCars(const Driver& app) {
    std::vector<Lane> lanes;
    Position start = 0;
    for (const Sprite* car : app.pictures("game34_car")) {
        lanes.emplace_back(car);
        start = withOffset(start, lanes.size() - 1, lanes.back().start());
    }

    std::vector<Visit> visits{{start, 0, hero}};
    std::unordered_set<Position> seen{start};
    for (std::size_t next = 0; next < visits.size(); ++next) {
        // Copied, because push_back below may move the visits.
        const Position position = visits[next].position;
        const Cells taken = takenCells(lanes, position);
        for (std::size_t car = 0; car < lanes.size(); ++car) {
            const Lane& lane = lanes[car];
            const int from = offsetOf(position, car);
            const Cells others = taken & ~lane.cellsAt(from);
            for (const int step : {-1, 1}) {
                for (int to = from + step; lane.fits(to) && (lane.cellsAt(to) & others) == 0; to += step) {
                    const Position moved = withOffset(position, car, to);
                    // Does not end the slide, for unseen states may lie beyond one that is already
                    // known.
                    if (!seen.insert(moved).second) continue;
                    visits.push_back({moved, next, car});
                    // A slide of any length counts as one step and states are queued by their
                    // number of steps, so the first hit has the fewest slides.
                    if (car == hero && to == 0) return wayToLast(lanes, visits);
                }
            }
        }
    }
    throw std::runtime_error("the player's car cannot get out");
}

void playSlide(Driver& app, const CarSlide& slide) {
    constexpr int frames = 20;
    const Vec2 from = slide.car->position();
    app.wait(0.3s);
    app.press(from);
    // Twenty frames of 25 ms take half a second; the pauses before and after add the other half.
    for (int frame = 1; frame <= frames; ++frame) {
        app.slide(from + (slide.to - from) * static_cast<float>(frame) / frames);
        app.wait(0.025s);
    }
    // The car trails the finger, and stays wherever it is let go.
    app.wait(0.2s);
    app.release(slide.to);
}

}  // namespace fox::test

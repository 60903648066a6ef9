/*
 * Keeps a game's points in memory, on a label and in the settings, each updated by its own call so
 * that a screen can let the picture lag behind. Flying changes wait in a queue and arrive in the
 * order they were sent.
 */
#include "games/common/points_balance.h"

#include <fmt/core.h>

#include <cstdlib>
#include <limits>

#include "engine/engine.h"

namespace fox {
namespace {

std::string pointsKey(Game game) {
    return "point_game" + std::to_string(numberOf(game));
}

}  // namespace

PointsBalance::PointsBalance(Game game)
    : game_(game), value_(std::max(settings().integer(pointsKey(game), infoOf(game).startingPoints), 0)) {}

void PointsBalance::change(int amount) {
    // Limits the change rather than the sum, which could overflow: with 3 points, a change of -5
    // becomes -3.
    value_ += std::clamp(amount, -value_, std::numeric_limits<int>::max() - value_);
}

void PointsBalance::store() const {
    settings().setInteger(pointsKey(game_), value_);
}

bool PointsBalance::checkFunds(int price) const {
    if (value_ >= price) return true;
    // An earlier blink may be cut off while the label is hidden, so it is made visible again.
    label_->stopActions();
    label_->setVisible(true);
    label_->run(blinkFor(1s, 2));
    return false;
}

std::string PointsBalance::pictureOf(int amount) const {
    return fmt::format("game{}_point_{}{}.png", numberOf(game_), amount > 0 ? "add" : "rm", std::abs(amount));
}

void PointsBalance::arrive() {
    // Needs at least one change in flight and a label already set by showIn().
    change(inFlight_.front());
    inFlight_.pop_front();
    updateLabel();
    store();
}

void PointsBalance::settle() {
    while (!inFlight_.empty()) arrive();
}

}  // namespace fox

#pragma once

#include <deque>
#include <string>

#include "app/game_catalogue.h"
#include "engine/scene/label.h"

namespace fox {

/// A game's points and the label that shows them. The balance never goes below 0.
class PointsBalance {
public:
    /// Reads the stored balance.
    explicit PointsBalance(Game game);

    int value() const { return value_; }
    /// Gives the balance its label, once the screen has made it.
    void showIn(Label* label) { label_ = label; }
    /// Where flying points go.
    Vec2 labelPosition() const { return label_->position(); }

    /// Changes the balance, but neither the label nor the settings store.
    void change(int amount);
    void updateLabel() const { label_->setText(value_); }
    void store() const;
    /// Whether the player can pay `price`. If not, the label blinks.
    bool checkFunds(int price) const;
    /// The game's flying picture for a change by `amount`.
    std::string pictureOf(int amount) const;

    /// Notes a change that takes effect when its flying picture arrives.
    void send(int amount) { inFlight_.push_back(amount); }
    /// Applies, shows and stores the oldest change in flight.
    void arrive();
    /// Lets every change in flight arrive now.
    void settle();

private:
    Game game_;
    int value_;
    Label* label_ = nullptr;
    std::deque<int> inFlight_;
};

}  // namespace fox

#pragma once

#include <optional>
#include <string>

#include "app/game_catalogue.h"
#include "app/sence.h"
#include "games/common/points_balance.h"
#include "games/common/result_dialog.h"

namespace fox {

/// The base of every screen on which one level of a game is played.
class PlaySence : public Sence {
public:
    Game game() const { return game_; }
    /// The level, counted from 1.
    int id() const { return id_; }
    bool isLastLevel() const { return id_ == infoOf(game_).levels; }
    /// The name of this game's own picture, sound or text that ends in `ending`.
    std::string asset(const std::string& ending) const;

protected:
    PlaySence(Game game, int level);

    /// Whether this level had not been passed when the screen was built.
    bool isUnfinished() const { return unfinished_; }
    void savePass();
    /// Notes a right verdict whose result, which calls `savePass`, is still to show. Should the player leave
    /// first, leaving stores the pass instead, and `reward` arrives with it: the points the result would
    /// send.
    void passJudged(int reward = 0) { judgedReward_ = reward; }
    /// Changes of `balance` that are still in flight arrive when the screen is left, however it is left.
    void settleOnLeaving(PointsBalance& balance) { balance_ = &balance; }

    /// Clicks and goes back to the level selection.
    void keyback() override;
    /// Goes to the page of the level selection that holds `level`, without a sound.
    void showSelectionOf(int level) const;
    /// Clicks and replaces this screen by a new one for `level`.
    void replay(int level, Transition transition = Transition::rotoZoom) const;
    virtual void playReplayClick() const { playClick(); }
    /// Does what a button of the result dialog stands for.
    void resultChosen(ResultDialog::Choice choice, Transition transition = Transition::rotoZoom);

private:
    void leaving() final;

    Game game_;
    int id_;
    bool unfinished_;
    /// Set from a right verdict until its pass is stored.
    std::optional<int> judgedReward_;
    PointsBalance* balance_ = nullptr;
};

}  // namespace fox

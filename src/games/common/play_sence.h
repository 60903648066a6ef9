#pragma once

#include "app/game_catalogue.h"
#include "app/sence.h"

namespace fox {

/// The base of every screen on which one level of a game is played.
class PlaySence : public Sence {
public:
    Game game() const { return game_; }
    /// The level, counted from 1.
    int id() const { return id_; }

protected:
    PlaySence(Game game, int level);

    bool isLastLevel() const { return id_ == infoOf(game_).levels; }
    /// Whether this level had not been passed when the screen was built.
    bool isUnfinished() const { return unfinished_; }
    void savePass() const;

    /// Clicks and goes back to the level selection.
    void keyback() override;
    /// Goes to the page of the level selection that holds `level`, without a sound.
    void showSelectionOf(int level) const;
    /// Replaces this screen by a new one for `level`, without a sound.
    void showLevel(int level, Transition transition) const;

private:
    Game game_;
    int id_;
    bool unfinished_;
};

}  // namespace fox

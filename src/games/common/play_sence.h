#pragma once

#include <string>

#include "app/game_catalogue.h"
#include "app/sence.h"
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
    void savePass() const;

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
    Game game_;
    int id_;
    bool unfinished_;
};

}  // namespace fox

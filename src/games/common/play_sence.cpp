/*
 * Handles what all play screens share: storing a pass, leaving, and moving to another level or
 * back to the selection. Navigation only asks the stage for a new screen; unfinished business is
 * dealt with in leaving().
 */
#include "games/common/play_sence.h"

#include <fmt/core.h>

#include "app/progress.h"
#include "app/routes.h"

namespace fox {

PlaySence::PlaySence(Game game, int level)
    : game_(game), id_(level), unfinished_(level > finishedLevel(game)) {}

std::string PlaySence::asset(const std::string& ending) const {
    return fmt::format("game{}_{}", numberOf(game_), ending);
}

void PlaySence::savePass() {
    // Keeps leaving() from storing the same pass and sending its reward again.
    judgedReward_.reset();
    recordPass(game_, id_);
}

void PlaySence::leaving() {
    // Works on a copy, since savePass() empties judgedReward_. The reward is sent before settle(),
    // which then applies it along with the changes already in flight.
    if (const std::optional<int> reward = judgedReward_) {
        savePass();
        if (balance_ != nullptr && *reward != 0) balance_->send(*reward);
    }
    if (balance_ != nullptr) balance_->settle();
}

void PlaySence::keyback() {
    playClick();
    showSelectionOf(id_);
}

void PlaySence::showSelectionOf(int level) const {
    stage().show(routes::levelSelection(game_, pageOfLevel(game_, level)), Transition::fadeDown);
}

void PlaySence::replay(int level, Transition transition) const {
    playReplayClick();
    stage().show(routes::play(game_, level), transition);
}

void PlaySence::resultChosen(ResultDialog::Choice choice, Transition transition) {
    switch (choice) {
        case ResultDialog::Choice::main: keyback(); break;
        case ResultDialog::Choice::retry: replay(id_, transition); break;
        case ResultDialog::Choice::next: replay(id_ + 1, transition); break;
        case ResultDialog::Choice::none: break;
    }
}

}  // namespace fox

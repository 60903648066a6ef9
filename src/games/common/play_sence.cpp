#include "games/common/play_sence.h"

#include "app/progress.h"
#include "app/routes.h"

namespace fox {

PlaySence::PlaySence(Game game, int level)
    : game_(game), id_(level), unfinished_(level > finishedLevel(game)) {}

void PlaySence::savePass() const {
    recordPass(game_, id_);
}

void PlaySence::keyback() {
    playClick();
    showSelectionOf(id_);
}

void PlaySence::showSelectionOf(int level) const {
    stage().show(routes::levelSelection(game_, pageOfLevel(game_, level)), Transition::fadeDown);
}

void PlaySence::showLevel(int level, Transition transition) const {
    stage().show(routes::play(game_, level), transition);
}

}  // namespace fox

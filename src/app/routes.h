#pragma once

#include "app/game_catalogue.h"
#include "engine/scene/screen.h"

/// How a screen reaches the screens of the layers above its own. `host/routes.cpp` defines these.
namespace fox::routes {

ScreenPtr levelSelection(Game game, int page);
ScreenPtr play(Game game, int level);
ScreenPtr riddleLibrary();
ScreenPtr userCentre();

}  // namespace fox::routes

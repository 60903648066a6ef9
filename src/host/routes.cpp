// The one table that knows every screen.

#include "app/routes.h"

#include "games/boards/balls/game_sence35.h"
#include "games/boards/fruit/game_sence23.h"
#include "games/boards/lights/game_sence31.h"
#include "games/boards/picture_swap/game_sence14.h"
#include "games/cars/game_sence34.h"
#include "games/characters/idiom_board/game_sence55.h"
#include "games/characters/picture_idioms/game596_game_sence.h"
#include "games/characters/picture_words/game601_game_sence.h"
#include "games/characters/riddles/game598_game_sence.h"
#include "games/maps/eater/game_sence4.h"
#include "games/maps/platformer/game_sence1.h"
#include "games/questions/four_choice/game612_game_sence.h"
#include "games/questions/memory/game599_game_sence.h"
#include "games/questions/riddle_library/game616_game_sence.h"
#include "games/questions/songs/game602_game_sence.h"
#include "games/questions/yes_no/game600_game_sence.h"
#include "games/rotation/game_sence33.h"
#include "levels/level_selection.h"
#include "user/my_sence.h"

namespace fox::routes {
namespace {

// One game with the factories of its two screens. They are plain function pointers, so the table
// builds no screen until one is called.
struct Screens {
    Game game;
    ScreenPtr (*levelSelection)(int page, bool changeBgMusic);
    ScreenPtr (*play)(int level);
};

// Rows are found by their game and not by their index, so their order is free. The size has to
// follow the number of rows: one row too many does not compile, but one too few would leave an
// empty row with null factories.
constexpr std::array<Screens, 16> table{{
    {Game::fourChoice, Game612GateSence::createScene, Game612GameSence::createScene},
    {Game::yesNo, Game600GateSence::createScene, Game600GameSence::createScene},
    {Game::riddles, Game598GateSence::createScene, Game598GameSence::createScene},
    {Game::memory, Game599GateSence::createScene, Game599GameSence::createScene},
    {Game::pictureWords, Game601GateSence::createScene, Game601GameSence::createScene},
    {Game::songs, Game602GateSence::createScene, Game602GameSence::createScene},
    {Game::idiomBoard, Game55GateSence::createScene, GameSence55::createScene},
    {Game::pictureIdioms, Game596GateSence::createScene, Game596GameSence::createScene},
    {Game::lights, Game31GateSence::createScene, GameSence31::createScene},
    {Game::cars, Game34GateSence::createScene, GameSence34::createScene},
    {Game::pictureSwap, Game14GateSence::createScene, GameSence14::createScene},
    {Game::balls, Game35GateSence::createScene, GameSence35::createScene},
    {Game::fruit, Game23GateSence::createScene, GameSence23::createScene},
    {Game::eater, Game4GateSence::createScene, GameSence4::createScene},
    {Game::platformer, Game1GateSence::createScene, GameSence1::createScene},
    {Game::rotation, Game33GateSence::createScene, GameSence33::createScene},
}};

const Screens& screensOf(Game game) {
    // The result of the search is dereferenced unchecked, so each game passed in must have a row
    // above.
    return *std::ranges::find(table, game, &Screens::game);
}

}  // namespace

ScreenPtr levelSelection(Game game, int page) {
    // Passing true asks for the music to be started, since the player comes from another screen.
    // LevelSelection::turnTo() passes false when it only changes the page.
    return screensOf(game).levelSelection(page, true);
}

// Does not ask whether the level is open; LevelSelection::tap() checks that before it calls this.
ScreenPtr play(Game game, int level) {
    return screensOf(game).play(level);
}

// Stands outside the table because it is one screen without a level or a page, and belongs to no
// row.
ScreenPtr riddleLibrary() {
    return Game616GameSence::createScene();
}

ScreenPtr userCentre() {
    return MySence::createScene();
}

}  // namespace fox::routes

/*
 * Photographs the games in which words are put together from characters, and then the pictures of
 * their levels. A CharacterPlayer finds right and wrong answers on the open screen, and the
 * Gallery keeps a picture at each stage. Two of the games share one walk, while the idiom games
 * have their own. The waits between the steps are timed to catch short animations, so changing one
 * may change what its picture shows.
 */
#include <fmt/core.h>

#include "gallery.h"
#include "players/character_player.h"

namespace fox::test {
namespace {

/// Games 598 and 601, in which a wrong answer may be changed.
void tourGuessing(Gallery& app, Game game, const std::string& helpButton) {
    CharacterPlayer player(app);
    const auto shoot = [&](const std::string& phase) { app.shoot(player.asset(phase)); };
    // The same test serves both verdicts. The argument only names the picture, so the caller must
    // know which mark to expect.
    const auto shootMark = [&](const std::string& verdict) {
        app.waitUntil([&] { return app.shows(player.asset("answer_")); }, 3s);
        shoot(verdict);
    };
    app.open(game, 1);
    shoot("start");
    player.spell(player.wrongAnswer());
    shootMark("wrong");
    app.wait(2s);
    // The slots still hold the wrong answer, and tapping one begins to change it.
    app.tap(*player.slots().front());
    shoot("playing");

    app.open(game, 2);
    player.solve();
    app.wait(0.5s);
    shoot("passed");

    app.open(game, infoOf(game).levels);
    app.tap(helpButton);
    app.wait(0.8s);
    shoot("help");
    // Nothing is spelled on this level: the help alone brings it to the right mark.
    shootMark("right");
    app.wait(2s);
    shoot("finished");
}

const Tour riddles("riddles",
                   [](Gallery& app) { tourGuessing(app, Game::riddles, "game598_top_btn_help.png"); });

const Tour pictureWords("picture_words", [](Gallery& app) {
    tourGuessing(app, Game::pictureWords, "game601_game_top_btn_help.png");
});

const Tour pictureIdioms("picture_idioms", [](Gallery& app) {
    CharacterPlayer player(app);
    app.open(Game::pictureIdioms, 1);
    app.shoot("game596_start");
    player.spell(player.wrongAnswer());
    app.wait(2.5s);
    app.shoot("game596_failed");

    // A new level is opened because the wrong answer has ended the first, unlike in the games of
    // tourGuessing.
    app.open(Game::pictureIdioms, 2);
    player.solve();
    app.wait(0.5s);
    app.shoot("game596_passed");

    app.open(Game::pictureIdioms, infoOf(Game::pictureIdioms).levels);
    app.tap("game596_button_help.png");
    app.wait(1s);
    app.shoot("game596_help");
    app.tap("game596_button_answer.png");
    app.wait(2s);
    app.shoot("game596_finished");
});

const Tour idiomBoard("idiom_board", [](Gallery& app) {
    CharacterPlayer player(app);
    app.open(Game::idiomBoard, 1);
    app.shoot("game55_start");
    player.solve();
    app.wait(1.9s);
    app.shoot("game55_won");

    app.open(Game::idiomBoard, 36);
    app.wait(60s);
    CharacterPlayer::Word idiom = player.idioms().back();
    player.spell(idiom);
    app.wait(0.7s);
    app.shoot("game55_right");
    app.wait(1.35s);
    app.shoot("game55_cleared");
    app.wait(2s);
    // Asked for again, because the idiom spelled before has been cleared from the board.
    idiom = player.idioms().front();
    // The four characters are picked backwards. Three are held back for a picture of a half-made
    // choice, and the fourth completes a wrong one.
    player.spell({idiom[3], idiom[2], idiom[1]});
    app.shoot("game55_picking");
    player.spell({idiom[0]});
    app.wait(0.7s);
    app.shoot("game55_wrong");
    app.wait(1.05s);
    app.tap("game55_button_help.png");
    app.wait(1.2s);
    app.shoot("game55_hint");
    app.tap("game55_msg_tishi.png");
    // Nothing more is played, so the level runs out of time.
    app.waitUntil([&] { return app.shows("game55_img_lose.png"); }, 300s);
    app.wait(1.9s);
    app.shoot("game55_lost");
});

/// A page of a game's level pictures with their numbers, laid out as in the level selection.
class ContactSheet : public Sence {
public:
    static constexpr int columns = 5;
    static constexpr int rows = 7;
    static constexpr Size cellSize{250, 230};

    ContactSheet(const std::string& prefix, int firstLevel) {
        for (int i = 0; i < columns * rows; ++i) {
            // The y axis points up, so the first row gets the highest corner. Picture 0 has its
            // corner at (0, 1380), and picture 7, in column 2 of the second row, at (500, 1150).
            const Vec2 corner = cellSize * Vec2{i % columns, rows - 1 - i / columns};
            Node* cell = add(std::make_unique<Node>(cellSize));
            cell->setPosition(corner + cellSize / 2);
            addPicture(fmt::format("{}{}.jpg", prefix, firstLevel + i),
                       {.at = {50, 55}, .scale = 0.6, .inside = cell});
            addLabel(firstLevel + i, {.at = {50, 6}, .size = 18, .inside = cell});
        }
    }
};

const Tour levelPictures("level_pictures", [](Gallery& app) {
    constexpr int perSheet = ContactSheet::columns * ContactSheet::rows;
    // Five columns of 250 by seven rows of 230 make a scene of 1250 by 1610, so one picture holds
    // a whole sheet.
    app.setSceneSize(ContactSheet::cellSize * Vec2{ContactSheet::columns, ContactSheet::rows});
    for (const auto& [game, prefix] :
         {std::pair{Game::pictureWords, "game601_"}, {Game::pictureIdioms, "game596_obj_"}}) {
        // With 35 pictures to a sheet, the sheets begin at levels 1, 36, 71 and so on.
        for (int first = 1; first <= infoOf(game).levels; first += perSheet) {
            app.open([&, name = prefix] { return std::make_unique<ContactSheet>(name, first); });
            app.shoot(fmt::format("game{}_levels_{:03}", numberOf(game), first));
        }
    }
});

}  // namespace
}  // namespace fox::test

#include "character_test.h"

namespace fox::test {
namespace {

constexpr Color red{202, 2, 3};

struct AnswerGame {
    Game game;
    std::string back;
    std::string help;
    int price = 0;
    Vec2 pointsAt;
    std::string click;
    std::string refusal;
    std::string success;
    std::string coin;
};

const AnswerGame riddles{Game::riddles,
                         "game598_top_btn_back.png",
                         "game598_top_btn_help.png",
                         2,
                         {66, 83.5},
                         "ef_btn.mp3",
                         "ef_wrong2.mp3",
                         "result_success.mp3",
                         "ef_money.mp3"};
const AnswerGame pictureWords{Game::pictureWords,
                              "game601_game_top_btn_back.png",
                              "game601_game_top_btn_help.png",
                              1,
                              {68, 83},
                              "ef_btn.mp3",
                              "ef_wrong2.mp3",
                              "game601_game_success.wav",
                              "ef_money.mp3"};
const AnswerGame pictureIdioms{Game::pictureIdioms,
                               "game596_btn_back.png",
                               "game596_button_answer.png",
                               5,
                               {42, 82},
                               "game596_buttonclick.mp3",
                               "game596_wrong.mp3",
                               "game596_game_success.mp3",
                               "game596_money.mp3"};

class AnswerFilling : public CharacterTest, public testing::WithParamInterface<AnswerGame> {
protected:
    void openWithAnswerOf(std::size_t length) {
        int id = 0;
        do open(game, ++id);
        while (player.answer().size() != length);
    }
    int points() { return stored(pointsKey(game)); }

    const AnswerGame& the = GetParam();
    const Game game = the.game;
    const int startingPoints = infoOf(game).startingPoints;
};

TEST_P(AnswerFilling, CharactersGoToTheLowestEmptySlotAndBackToTheirTiles) {
    openWithAnswerOf(4);
    EXPECT_EQ(machine.music, player.asset("bgmusic_game.mp3"));
    const Word dealt = tileTexts();
    const auto tiles = player.tiles();
    const auto slots = player.slots();
    for (int slot = 0; slot < 4; ++slot) EXPECT_NEAR(slots[slot]->position().x, 96 * (slot + 1), 0.01);

    for (int tile : {23, 0, 8}) tap(*tiles[tile]);
    EXPECT_THAT(slotTexts(), ElementsAre(dealt[23], dealt[0], dealt[8], ""));
    EXPECT_EQ(tileTexts()[0], "");
    takeEffects();

    tap(*tiles[0]);
    tap(*slots[3]);
    tap(*slots[1]);
    EXPECT_EQ(tileTexts()[0], dealt[0]);
    tap(*tiles[5]);
    EXPECT_THAT(slotTexts(), ElementsAre(dealt[23], dealt[5], dealt[8], ""));
    EXPECT_THAT(takeEffects(), ElementsAre(the.refusal, the.refusal, the.click, the.click));
}

TEST_P(AnswerFilling, ACompleteAnswerBlinksAndIgnoresTaps) {
    open(game, 1);
    player.spell(player.answer());
    takeEffects();
    tap(*player.slots().front());
    tap(*player.tiles().front());
    EXPECT_TRUE(blinks(*labelOn(*player.slots().front())));
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_P(AnswerFilling, AFirstPassEarnsAPointForWhichTheButtonsWait) {
    open(game, 1);
    player.spell(player.answer());
    takeEffects();
    wait(1.975s);
    EXPECT_THAT(takeEffects(), IsEmpty());
    wait(25ms);
    EXPECT_THAT(takeEffects(), ElementsAre(the.success));
    if (game != Game::pictureIdioms) wait(1.6s);
    EXPECT_EQ(stored(progressKey(game)), 1);
    EXPECT_EQ(slotTexts(), player.answer());
    EXPECT_THAT(player.tiles(), IsEmpty());

    wait(1.475s);
    for (const char* button : {"btn_main.png", "btn_retry.png", "btn_start.png"}) tap(player.asset(button));
    EXPECT_EQ(textAt(the.pointsAt), std::to_string(startingPoints));
    wait(25ms);
    EXPECT_THAT(takeEffects(), ElementsAre(the.refusal, the.refusal, the.refusal, the.coin));
    EXPECT_EQ(textAt(the.pointsAt), std::to_string(startingPoints + 1));

    tap(player.asset("btn_start.png"));
    EXPECT_THAT(takeEffects(), ElementsAre(the.click));
    EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(points(), startingPoints + 1);
}

TEST_P(AnswerFilling, AReplayChangesNothingAndItsButtonsActAtOnce) {
    store(progressKey(game), 40);
    store(pointsKey(game), 7);
    open(game, 36);
    const Word firstDeal = tileTexts();
    player.solve();
    tap(player.asset("btn_retry.png"));
    EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
    EXPECT_EQ(level(), 36);
    EXPECT_NE(tileTexts(), firstDeal);

    player.solve();
    takeEffects();
    tap(player.asset("btn_main.png"));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    EXPECT_TRUE(returnsTo(game, 2));
    EXPECT_EQ(stored(progressKey(game)), 40);
    EXPECT_EQ(points(), 7);
}

TEST_P(AnswerFilling, TheLastLevelOffersNoNext) {
    open(game, infoOf(game).levels);
    player.solve();
    EXPECT_TRUE(shows(player.asset("btn_retry.png")));
    EXPECT_FALSE(shows(player.asset("btn_start.png")));
    EXPECT_EQ(shows("game596_result_finish.png"), game == Game::pictureIdioms);
}

TEST_P(AnswerFilling, TheHelpCostsItsPriceOnceAndForfeitsThePoint) {
    store(pointsKey(game), the.price - 1);
    openWithAnswerOf(4);
    const int id = level();
    tap(the.help);
    EXPECT_THAT(takeEffects(), ElementsAre(the.refusal));
    EXPECT_TRUE(blinks(labelAt(the.pointsAt)));
    EXPECT_THAT(slotTexts(), testing::Each(""));

    store(pointsKey(game), the.price);
    open(game, id);
    const std::string stray = player.wrongAnswer().front();
    const Sprite& strayTile = player.tileWith(stray);
    tap(strayTile);
    tap(the.help);
    EXPECT_EQ(slotTexts(), player.answer());
    EXPECT_EQ(&player.tileWith(stray), &strayTile);
    EXPECT_EQ(points(), the.price);
    takeEffects();
    tap(the.help);
    EXPECT_EQ(takeEffects(), game == Game::pictureIdioms ? Word{} : Word{the.refusal});

    ASSERT_TRUE(waitUntil([&] { return shows(player.asset("result_")); }, 4s));
    tap(player.asset("btn_start.png"));
    waitForScreen();
    EXPECT_EQ(level(), id + 1);
    EXPECT_EQ(stored(progressKey(game)), id);
    EXPECT_EQ(points(), 0);
}

TEST_P(AnswerFilling, PointsInFlightAreKeptHoweverTheScreenIsLeft) {
    open(game, 1);
    player.solve();
    tap(the.back);
    EXPECT_EQ(waitForScreen(), Transition::fadeDown);
    wait(2s);
    EXPECT_EQ(points(), startingPoints + 1);

    open(game, 2);
    tap(the.help);
    back();
    EXPECT_TRUE(returnsTo(game, 1));
    EXPECT_EQ(points(), startingPoints + 1 - the.price);

    open(game, 2);
    player.solve();
    shutDown();
    EXPECT_EQ(points(), startingPoints + 2 - the.price);
}

TEST_P(AnswerFilling, SurvivesAMissingTextTable) {
    removeAsset("strings.plist");
    open(game, 1);
    EXPECT_EQ(tileTexts(), Word(24));
    tap(*player.tiles().front());
    EXPECT_THAT(takeEffects(), ElementsAre(game == Game::pictureIdioms ? the.click : the.refusal));
}

TEST_P(AnswerFilling, OnlyThePictureIdiomsObeyTheMusicSwitch) {
    launch();
    GameUtil::isSoundOpen = false;
    open(game, 1);
    tap(*player.slots().front());
    player.solve();
    wait(1.5s);
    back();
    EXPECT_EQ(takeEffects().empty(), game == Game::pictureIdioms);
}

INSTANTIATE_TEST_SUITE_P(, AnswerFilling, testing::Values(riddles, pictureWords, pictureIdioms),
                         [](const auto& test) { return fmt::format("game{}", numberOf(test.param.game)); });

using Guessing = CharacterTest;

TEST_F(Guessing, AWrongAnswerCostsNothingAndCanBeChanged) {
    struct Case {
        Game game;
        std::string sound;
        Color plain, right, solved;
    };
    for (const Case& the : {Case{Game::riddles, "result_fail.mp3", black, {4, 137, 4}, {111, 37, 3}},
                            Case{Game::pictureWords, "game601_game_fail.mp3", white, {5, 218, 0}, white}}) {
        open(the.game, 1);
        const Word wrong = player.wrongAnswer();
        player.spell(wrong);
        const Label& first = *labelOn(*player.slots().front());
        takeEffects();
        wait(2s);
        EXPECT_TRUE(shows(player.asset("answer_wrong.png")));
        EXPECT_EQ(first.color(), red);
        wait(1.575s);
        tap(*player.slots().front());
        wait(25ms);
        EXPECT_FALSE(shows(player.asset("answer_")));
        EXPECT_EQ(first.color(), the.plain);

        wait(3s);
        tap(player.tileWith(player.answer().front()));
        EXPECT_THAT(takeEffects(), ElementsAre(the.sound, "ef_wrong2.mp3"));
        EXPECT_EQ(slotTexts(), wrong);
        EXPECT_EQ(stored(progressKey(the.game)), 0);

        for (const Sprite* slot : player.slots()) tap(*slot);
        player.spell(player.answer());
        wait(2s);
        EXPECT_EQ(first.color(), the.right);
        wait(3.1s);
        EXPECT_EQ(first.color(), the.solved);
        EXPECT_EQ(stored(pointsKey(the.game)), infoOf(the.game).startingPoints + 1);
    }
}

TEST_F(Guessing, LeavingWhileARightVerdictBlinksKeepsThePassAndItsPoint) {
    struct Case {
        Game game;
        std::string back, help;
        int price;
    };
    constexpr int balance = 10;
    for (const Case& the :
         {Case{Game::riddles, "game598_top_btn_back.png", "game598_top_btn_help.png", 2},
          Case{Game::pictureWords, "game601_game_top_btn_back.png", "game601_game_top_btn_help.png", 1}}) {
        for (const WayOut way : everyWayOut) {
            for (const bool helped : {false, true}) {
                SCOPED_TRACE(fmt::format("game {}, {}{}", numberOf(the.game), nameOf(way),
                                         helped ? ", after the help" : ""));
                store(progressKey(the.game), 0);
                store(pointsKey(the.game), balance);
                open(the.game, 1);
                helped ? tap(the.help) : player.spell(player.answer());
                ASSERT_TRUE(waitUntil([&] { return shows(player.asset("answer_right.png")); }, 2s));
                leaveBy(way, the.back);
                EXPECT_EQ(stored(progressKey(the.game)), 1);
                EXPECT_EQ(stored(pointsKey(the.game)), helped ? balance - the.price : balance + 1);
            }
        }
    }
}

using PictureIdioms = CharacterTest;

TEST_F(PictureIdioms, AWrongAnswerFailsAndCostsAPointUnlessTheLevelIsPassed) {
    store("finishGateId_game596", 1);
    for (const auto& [id, before, after] : {std::tuple{1, 9, 9}, {2, 9, 8}, {2, 0, 0}}) {
        store("point_game596", before);
        open(Game::pictureIdioms, id);
        player.spell(player.wrongAnswer());
        takeEffects();
        wait(2s);
        EXPECT_THAT(takeEffects(), ElementsAre("game596_game_fail.mp3"));
        EXPECT_TRUE(shows("game596_result_fail.png"));
        EXPECT_FALSE(shows("game596_btn_start.png"));
        EXPECT_EQ(labelOn(*player.slots().front())->color(), red);
        if (id == 2) {
            tap("game596_btn_retry.png");
            EXPECT_THAT(takeEffects(), ElementsAre("game596_wrong.mp3"));
            wait(1.5s);
        }
        tap("game596_btn_retry.png");
        EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
        EXPECT_EQ(stored("point_game596"), after);
        EXPECT_EQ(stored("finishGateId_game596"), 1);
    }
}

TEST_F(PictureIdioms, TheSmallHelpGivesTwoCharactersOnceAndKeepsThePoint) {
    store("point_game596", 1);
    open(Game::pictureIdioms, 1);
    tap("game596_button_help.png");
    EXPECT_THAT(takeEffects(), ElementsAre("game596_wrong.mp3"));

    store("point_game596", 2);
    open(Game::pictureIdioms, 1);
    player.spell({player.wrongAnswer().front()});
    takeEffects();
    tap("game596_button_help.png");
    tap("game596_button_help.png");
    wait(1.5s);
    EXPECT_THAT(takeEffects(),
                ElementsAre("game596_buttonclick.mp3", "game596_wrong.mp3", "game596_money.mp3"));
    EXPECT_EQ(stored("point_game596"), 0);

    const Word given = slotTexts();
    EXPECT_EQ(std::ranges::count(given, ""), 2);
    for (int slot = 0; slot < 4; ++slot) {
        if (given[slot].empty()) player.spell({player.answer()[slot]});
    }
    wait(3.5s);
    EXPECT_TRUE(shows("game596_result_success.png"));
    EXPECT_EQ(stored("point_game596"), 1);
}

TEST_F(PictureIdioms, TheFullHelpMayFollowTheSmallOne) {
    open(Game::pictureIdioms, 1);
    tap("game596_button_help.png");
    tap("game596_button_answer.png");
    wait(4s);
    EXPECT_TRUE(shows("game596_result_success.png"));
    EXPECT_EQ(stored("point_game596"), 93);
}

}  // namespace
}  // namespace fox::test

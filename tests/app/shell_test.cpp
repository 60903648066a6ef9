/*
 * Plays the app from its launch to the hub by tapping pictures by name, then checks what is shown,
 * what the settings hold and what `machine` was asked to do. Settings and the records in `machine`
 * outlast a second launch() within a test, so launching again stands for a restart on the same
 * device. Consent starts with nothing decided and meets the dialog, while Menu and Hub store a use
 * count first and start on the bare menu.
 */
#include "app/gate_sence.h"
#include "app/loading_sence.h"
#include "app/menu_sence.h"
#include "app/riddle_database.h"
#include "host/native_entry.h"
#include "support/app_test.h"

namespace fox::test {
namespace {

using Loading = AppTest;

TEST_F(Loading, TheMenuFollowsTheLastPictureEvenIfSomeAreMissing) {
    // One picture is absent and the other cannot be decoded. Both must be so before the launch, or
    // the preloading could still find them whole.
    removeAsset("fog_2.png");
    replaceAsset("sunshine.png", "not a picture");
    launchToLoading();
    EXPECT_TRUE(showsText("0%"));
    back();
    EXPECT_TRUE(isOn<LoadingSence>());
    EXPECT_FALSE(hasEnded());

    textures().waitForPreloads();
    // A single frame after the last preload is enough to bring the menu, and it comes without a
    // transition.
    wait(0.025s);
    EXPECT_TRUE(isOn<MenuSence>());
    EXPECT_EQ(stage().transition(), Transition::none);
}

TEST_F(Loading, TheRiddlesAreCopiedOnceAndAnUnfinishedCopyDoesNotCount) {
    const std::filesystem::path copy = writableFolder() / "miyu.db";
    // Stands for a copy that was cut off. Were it taken as finished, or appended to, the result
    // would differ from the asset.
    writeFile(writableFolder() / "miyu.db.partial", std::string(1'000'000, 'x'));
    launch();
    waitForRiddleDatabaseCopy();
    EXPECT_EQ(readFile(copy), readFile(assetFolder() / "miyu.db"));

    // Bytes unlike the asset's show whether the second launch copies again.
    writeFile(copy, "left alone");
    launch();
    waitForRiddleDatabaseCopy();
    EXPECT_EQ(readFile(copy), "left alone");
}

TEST_F(Loading, AMalformedTextTableGivesEmptyLabels) {
    // The table breaks off inside a value, so even the part already read must not reach a label,
    // and the dialog must still take a decision.
    replaceAsset("strings.plist", "<plist><dict><key>yszc_title</key><string>cut short");
    launch();
    for (const Label* label : shown<Label>()) EXPECT_EQ(label->text(), "");
    tap("yszc_btn_ok.png");
    EXPECT_THAT(machine.consentDecisions, ElementsAre(true));
}

class Consent : public AppTest {
protected:
    Consent() { launch(); }

    bool asks() const { return shows("yszc_btn_ok.png"); }
    void visitHub() {
        tap("btn_start1.png");
        waitForScreen();
        back();
        waitForScreen();
    }
};

TEST_F(Consent, IsAskedAtEveryLaunchUntilThePlayerDecides) {
    tap(fromPercent({50, 23}));
    EXPECT_TRUE(isOn<MenuSence>());
    // Leaving by the back key is no decision: the count stays 0 and the next launch asks again.
    back();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(stored("appUseTime_new"), 0);

    launch();
    ASSERT_TRUE(asks());
    tap("yszc_btn_ok.png");
    EXPECT_EQ(stored("appUseTime_new"), 1);
    EXPECT_THAT(machine.consentDecisions, ElementsAre(true));

    visitHub();
    launch();
    EXPECT_FALSE(asks());
    // The decision made it 1; the way back from the hub and the new launch add the other two.
    EXPECT_EQ(stored("appUseTime_new"), 3);
}

TEST_F(Consent, BaseModeHidesTheUserCentreAndRemindsOncePerLaunch) {
    tap("yszc_btn_cancel.png");
    tap("yszc_btn_second_base.png");
    EXPECT_EQ(stored("isBaseMode"), 1);
    // Tapped by its place, since a hidden button cannot be found by its picture.
    tap(fromPercent({91, 52}));
    EXPECT_EQ(stage().transition(), Transition::none);
    visitHub();
    EXPECT_FALSE(shows("yszc_bg.png"));

    launch();
    tap("yszc_base_use.png");
    visitHub();
    EXPECT_FALSE(shows("yszc_bg.png"));
    EXPECT_FALSE(shows("my_menu_btn.png"));

    // This launch goes from the reminder back to the full question and ends in consent. The launch
    // before it only dismissed the reminder, which is why two decisions are recorded and not
    // three.
    launch();
    tap("yszc_base_showprivce.png");
    tap("yszc_btn_cancel.png");
    tap("yszc_btn_second_ok.png");
    EXPECT_TRUE(shows("my_menu_btn.png"));
    EXPECT_EQ(stored("isBaseMode"), 0);
    EXPECT_THAT(machine.consentDecisions, ElementsAre(false, true));
}

TEST_F(Consent, NothingGetsPastARefusalBeforeTheAppEnds) {
    tap("yszc_btn_ok.png");
    tap("yszc_showbtn2.png");
    tap("yszc_btn_cancel.png");
    tap("yszc_btn_second_exit.png");
    tap("btn_start1.png");
    // The app ends 0.2 s after the refusal, eight frames in which it still runs. The tap on the
    // start button falls into that gap.
    wait(0.175s);
    EXPECT_FALSE(hasEnded());
    wait(0.025s);
    EXPECT_TRUE(hasEnded());
    EXPECT_THAT(machine.consentDecisions, ElementsAre(true, false));

    launch();
    EXPECT_TRUE(asks());
}

TEST_F(Consent, LinksOpenTheirPagesAndLeaveTheDialogOpen) {
    // Stored while the dialog is already open, so the links must look up the host when they are
    // tapped.
    store("web_host", "pages.example");
    GameUtil::isSoundOpen = false;
    for (const char* key : {"yszc_title", "yhxy_title", "etyszc_title"}) tapText(texts().text(key));
    EXPECT_THAT(machine.openedUrls, ElementsAre("https://pages.example/html/yszc/yszc_lanternfox_v10_2.html",
                                                "https://pages.example/html/yhxy/yhxy_lanternfox.html",
                                                "https://pages.example/html/yszc/etyszc_lanternfox.html"));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_btn.mp3")) << "the third obeys the music switch";
    EXPECT_TRUE(asks());
}

class Menu : public AppTest {
protected:
    Menu() {
        // Has to come before the launch: a count above 0 keeps the consent dialog away.
        store("appUseTime_new", 1);
        launch();
    }
};

TEST_F(Menu, TheUserIdIsTheTimeOfTheFirstVisitAndNeverChanges) {
    // Lets the clock move on, so that an id made anew at the second launch would differ from the
    // first.
    wait(10s);
    launch();
    EXPECT_EQ(storedText("user_id"), "1700000000");
}

TEST_F(Menu, TheMusicSwitchHoldsOnOtherScreensButNotAcrossLaunches) {
    EXPECT_EQ(machine.music, "bgmusic_menu.mp3");
    tap("btn_sound_open.png");
    tap("btn_start1.png");
    EXPECT_EQ(waitForScreen(), Transition::fade);
    EXPECT_EQ(machine.music, "");
    back();
    waitForScreen();
    tap("btn_sound_close.png");
    EXPECT_EQ(machine.music, "bgmusic_menu.mp3");
    EXPECT_EQ(machine.musicVolume, 0.5);

    // Leaves the music off at the restart; the button for "on" shows that the switch itself is not
    // stored.
    tap("btn_sound_open.png");
    launch();
    EXPECT_TRUE(shows("btn_sound_open.png"));
}

TEST_F(Menu, LettersSpinInTurnAndFireworksComeAndGo) {
    // Moves to the middle of a turn. A letter takes 0.5 s for its full circle, so at 0.25 s letter
    // 1 stands at 180 degrees and the others at 0, at 0.75 s it is letter 2, and after six letters
    // the first is due again.
    wait(0.25s);
    for (int turn = 0; turn < 14; ++turn) {
        for (const Sprite* letter : pictures("title_")) {
            EXPECT_FLOAT_EQ(std::fmod(letter->rotation(), 360.F), letter->tag() == turn % 6 + 1 ? 180 : 0);
        }
        wait(0.5s);
    }
    EXPECT_EQ(pictures("firework").size(), 2U);
}

TEST_F(Menu, TheFilingPlateOpensItsSiteAndExitEndsTheAppSilently) {
    tap("app_beian_number_bg.png");
    EXPECT_THAT(machine.openedUrls, ElementsAre("https://filing.lanternfox.invalid/"));
    // Discards the sound of the tap on the plate, so that the last check hears the exit button
    // alone.
    takeEffects();
    tap("btn_exit.png");
    EXPECT_TRUE(hasEnded());
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Menu, APressEffectEndsAtRestEvenIfItOverlapsTheLast) {
    Sprite& button = picture("btn_exit.png");
    // The second effect starts while the first still has the button scaled. If it took that scale
    // for the resting one, the button would not come back to 1.
    scaleOnce(&button, 1);
    wait(0.025s);
    scaleOnce(&button, 1);
    wait(0.2s);
    EXPECT_THAT(button.scale(), IsNear(Vec2(1, 1)));
}

class Hub : public Menu {
protected:
    // Opens the hub with the card already in the middle, so the same tap works for any item.
    void openCentredCard(int item) {
        open([item] { return GateSence::createScene(item, true); });
        tap(fromPercent({50, 45}));
        EXPECT_EQ(waitForScreen(), Transition::fade);
    }
};

TEST_F(Hub, EveryCardOpensItsGameAndIsCentredOnTheWayBack) {
    setSceneSize(phoneScene);
    for (int item = 1; item <= 17; ++item) {
        openCentredCard(item);
        // Items count from 1 and the catalogue from 0. The riddle library shows its game
        // background at once, the other games their level selection.
        const Game game = gameCatalogue[item - 1].game;
        EXPECT_TRUE(shows("game" + std::to_string(numberOf(game)) +
                          (game == Game::riddleLibrary ? "_gamebg" : "_gatebg")));
        EXPECT_EQ(stored("savedItemNo"), item);
        back();
        waitForScreen();
        EXPECT_THAT(picture("gatebg_" + std::to_string(item) + ".png").sceneBox().centre(),
                    IsNear(fromPercent({50, 45})));
    }
}

// The pages hold 35 levels: with 34 finished, level 35 is next and still on page 1, with 35 it is
// level 36 on page 2. 210 would lead to a seventh page and stays on the sixth. For INT_MAX, adding
// 1 to get the next level would overflow. The stored number is left as it was even when it is out
// of range.
TEST_F(Hub, OpensThePageOfTheNextLevelOrTheNearestThatExists) {
    for (const auto& [finished, page] :
         {std::pair{0, 1}, {34, 1}, {35, 2}, {210, 6}, {211, 6}, {INT_MAX, 6}, {-40, 1}}) {
        store("finishGateId_game598", finished);
        openCentredCard(4);
        EXPECT_EQ(selectionPage(Game::riddles), page) << finished;
        EXPECT_EQ(stored("finishGateId_game598"), finished);
    }
}

TEST_F(Hub, ADragScrollsAndTheBackButtonLeadsToTheMenu) {
    tap("btn_start1.png");
    waitForScreen();
    EXPECT_EQ(machine.music, "bgmusic_gate.mp3");
    drag(fromPercent({80, 45}), fromPercent({10, 45}));
    EXPECT_LT(picture("gatebg_1.png").sceneBox().centre().x, 0);
    tap("btn_fallback4.png");
    EXPECT_EQ(waitForScreen(), Transition::fade);
    EXPECT_TRUE(isOn<MenuSence>());
}

}  // namespace
}  // namespace fox::test

/*
 * Checks the parts that screens are built from: actions on nodes, ticks, transitions, touches,
 * drawing order, textures and the layout of text. Three names for one fixture sort the tests into
 * groups. Time moves in frames of 25 ms through wait(), and many durations are chosen not to fit
 * whole frames, so that time lost or gained at a boundary shows up as a wrong count.
 */
#include <fmt/core.h>

#include "engine/blank_screen.h"

namespace fox::test {
namespace {

using Actions = OnBlankScreen;
using Scenes = OnBlankScreen;
using Text = OnBlankScreen;

TEST_F(Actions, ASequenceLastsExactlyTheSumOfItsSteps) {
    Sprite* ball = addBall({.at = atPoint({0, 0})});
    bool called = false;
    // 0.51 s for the move and 0.245 s for each way of the scaling make 1 s. Were each step rounded
    // up to whole frames, the call would come at 1.025 s. After 0.25 s the ball has gone 102 *
    // 0.25 / 0.51 = 50.
    ball->run(sequence(moveTo(0.51s, {102, 0}), scaleAndBack(0.245s, 2), call([&] { called = true; })));
    wait(0.25s);
    EXPECT_THAT(ball->position(), IsNear(Vec2{50, 0}));
    wait(0.725s);
    EXPECT_FALSE(called);
    wait(0.025s);
    EXPECT_TRUE(called);
    EXPECT_EQ(ball->position(), Vec2(102, 0));
    EXPECT_EQ(ball->scale(), Vec2(1, 1));
}

TEST_F(Actions, ABlinkEndsAsItBeganEvenWhenStopped) {
    Sprite* shownBall = addBall();
    Sprite* hiddenBall = addBall({.visible = false});
    Sprite* stoppedBall = addBall();
    // Two blinks in 1 s take 0.5 s each and begin hidden: at 0.1 s the ball is out of sight, at
    // 0.3 s it shows. At the end each ball returns to the visibility it had before, not simply to
    // visible.
    for (Sprite* ball : {shownBall, hiddenBall, stoppedBall}) ball->run(blinkFor(1s, 2));
    wait(0.1s);
    EXPECT_FALSE(stoppedBall->isVisible());
    stoppedBall->stopActions();
    EXPECT_TRUE(stoppedBall->isVisible());
    wait(0.2s);
    EXPECT_TRUE(hiddenBall->isVisible());
    wait(0.7s);
    EXPECT_TRUE(shownBall->isVisible());
    EXPECT_FALSE(hiddenBall->isVisible());
}

TEST_F(Actions, AnAnimationShowsEachFrameInTurnAndCanRestoreThePicture) {
    Sprite* ball = addBall();
    ball->run(repeatForever(animate(numberedPictures("fog_", 3), 0.15s, Afterwards::restorePicture)));
    // The first frame shows from the start, so after 0.15 s it is already the second. The ball's
    // own picture returns when the action stops, not between rounds.
    for (const char* frame : {"fog_2.png", "fog_3.png", "fog_1.png", "fog_2.png"}) {
        wait(0.15s);
        EXPECT_EQ(ball->picture(), frame);
    }
    ball->stopActions();
    EXPECT_EQ(ball->picture(), "ball.png");
}

TEST_F(Actions, ACallbackMayRemoveNodesStopActionsAndAddMore) {
    Node* parent = blank().addLayer();
    Sprite* first = addBall({.layer = parent});
    Sprite* second = addBall({.layer = parent});
    Sprite* third = addBall();
    const Action forbidden = call([] { ADD_FAILURE() << "a stopped action ran on"; });
    // Removes the parent from inside an action of its own child, which also takes away the second
    // ball before its turn.
    first->run(sequence(call([&] { parent->remove(); }), forbidden));
    second->run(forbidden);
    third->run(sequence(call([&] {
                            third->stopActions();
                            // Adds to the list of actions while that list is being run; enough of
                            // them to make a container move its elements.
                            for (int i = 0; i < 50; ++i) third->run(call([this] { addBall(); }));
                        }),
                        forbidden));
    wait(1s);
    // The third ball and its fifty new ones; the first two went with their parent.
    EXPECT_EQ(pictures("ball.png").size(), 51U);
}

TEST_F(Scenes, ATickKeepsItsRemainderAndStandsStillInTheBackground) {
    int ticks = 0;
    // Three seconds in the foreground make 100 ticks of 0.03 s. Starting afresh at each tick would
    // stretch the interval to 0.05 s and give 60.
    blank().every(0.03s, [&] { ++ticks; });
    wait(1s);
    background();
    wait(5s);
    foreground();
    wait(2s);
    EXPECT_EQ(ticks, 100);
}

TEST_F(Scenes, ATickTellsEachFrameHowFarItHasComeIntoTheNextInterval) {
    std::vector<std::string> heard;
    blank().every(
        0.03s, [&] { heard.emplace_back("tick"); },
        [&](float share) { heard.push_back(fmt::format("{:.3f}", share)); });
    // Seven frames. The first is 0.025 / 0.03 = 0.833 of the way; at 0.05 s one tick is due and
    // 0.02 / 0.03 = 0.667 remains. Within a frame the tick comes before the share.
    wait(0.175s);
    EXPECT_THAT(heard, ElementsAre("0.833", "tick", "0.667", "tick", "0.500", "tick", "0.333", "tick",
                                   "0.167", "tick", "0.000", "0.833"));
}

TEST_F(Scenes, TheOldScreenStopsAtOnceAndTheNewOneRunsThroughTheTransition) {
    int oldTicks = 0;
    int newTicks = 0;
    // Two ticks fall due in the first frame, but the first one replaces the screen and the second
    // must not happen.
    blank().every(0.01s, [&] {
        ++oldTicks;
        auto next = std::make_unique<BlankScreen>();
        next->every(0.1s, [&] { ++newTicks; });
        stage().show(std::move(next), Transition::flip);
    });
    press({10, 10});
    wait(0.025s);
    tap(Vec2{10, 10});
    back();
    // Goes down during the transition and up after it. The new screen did not hear it begin, so it
    // must not hear it end.
    press({10, 10}, 1);
    EXPECT_EQ(waitForScreen(), Transition::flip);
    release({10, 10}, 1);

    EXPECT_EQ(oldTicks, 1);
    EXPECT_EQ(newTicks, 10);
    EXPECT_THAT(blank().input, IsEmpty());
}

TEST_F(Scenes, EveryFingerIsItsOwnTouchAndLosingTheWindowCancelsThem) {
    press({10, 10}, 1);
    press({20, 20}, 2);
    slide({30, 30}, 1);
    release({20, 20}, 2);
    // Finger 2 is already up, so just finger 1 is cancelled, and its later release is not heard.
    stage().cancelTouches();
    release({30, 30}, 1);
    EXPECT_THAT(blank().input, ElementsAre("began 1", "began 2", "moved 1", "ended 2", "cancelled 1"));
}

TEST_F(Scenes, NodesDrawByZAndThenInAddingOrder) {
    // The x values are chosen so that the right order of drawing reads from left to right.
    for (const auto& [x, z] : {std::pair{30, 1}, {10, -1}, {40, 1}, {20, 0}})
        addBall({.at = {x, 50}, .z = z});
    RecordingCanvas canvas;
    stage().draw(canvas);
    ASSERT_EQ(canvas.drawn.size(), 4U);
    EXPECT_TRUE(std::ranges::is_sorted(canvas.drawn, {}, &Rect::left));
}

TEST_F(Scenes, ABoundingBoxFollowsAnchorScaleTurnAndParent) {
    Node* parent = blank().addLayer();
    parent->setPosition({100, 200});
    Node* node = parent->add(std::make_unique<Node>(Size{40, 10}));
    // Scaled, the node is 80 x 10. A clockwise quarter turn about its lower left corner at (100,
    // 200) lets it hang down to y = 120, 10 wide and 80 high.
    node->setAnchor({0, 0});
    node->setScale({2, 1});
    node->setRotation(90);
    EXPECT_THAT(node->sceneBox().origin, IsNear(Vec2{100, 120}));
    EXPECT_THAT(node->sceneBox().size, IsNear(Vec2{10, 80}));
}

TEST_F(Scenes, PicturesThatNoNodeShowsAreDroppedButPreloadedOnesStay) {
    const std::size_t preloaded = textures().size();
    EXPECT_EQ(preloaded, 74U);
    // Loads a picture that is not among the preloaded ones; it must go when its screen does.
    blank().addBackground("game612_gatebg.png");
    open([] { return std::make_unique<BlankScreen>(); });
    EXPECT_EQ(textures().size(), preloaded);
}

TEST_F(Text, WrapsBetweenCharactersButKeepsPunctuationAndWordsTogether) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"一二三四五六", {"一二三四", "五六"}},   {"一二三四，五", {"一二三", "四，五"}},
        {"一二三四。”五", {"一二三", "四。”五"}}, {"一二三（四）", {"一二三", "（四）"}},
        {"一二三2026", {"一二三", "2026"}},       {"一\n\n二", {"一", "", "二"}},
        {"！！！！！", {"！！！！", "！"}},
    };
    for (const auto& [text, expected] : cases) {
        // Four characters of 20 fit into 81, with a little to spare for rounding. A comma may not
        // begin a line, so 四 moves down with it; in a row of marks there is no permitted place,
        // and the line breaks where it is full.
        const Label label(text, 20, Size{81, 200});
        std::vector<std::string> lines;
        for (const TextLine& line : label.lines()) lines.push_back(encodeUtf8(line.text));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Text, ALabelWithATextBoxIsAnchoredByTheBoxAndStartsAtItsTop) {
    // Centred on (240, 400), the box scaled to 200 x 300 reaches from x = 140 up to y = 550. Two
    // characters of 40 * 0.5 make the width of 40.
    const Label* label = blank().addLabel("灯狐", {.size = 40, .scale = 0.5, .box = Size{400, 600}});
    EXPECT_FLOAT_EQ(label->textSceneBox().left(), 140);
    EXPECT_FLOAT_EQ(label->textSceneBox().top(), 550);
    EXPECT_FLOAT_EQ(label->textSceneBox().size.x, 40);
}

TEST(Utf8, BrokenBytesAreDroppedAndWholeCharactersSurvive) {
    // A sequence cut short, a stray continuation byte, an overlong form, a surrogate, a byte that
    // UTF-8 does not use, and a cut at the end. The literal is split because "b" would otherwise
    // count as a digit of the \x escape.
    EXPECT_EQ(decodeUtf8("a\xE7\x81"
                         "b\x80\xC0\xAF\xED\xA0\x80\xFF狐\xF0\x9F"),
              U"ab狐");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé灯🦊")), "aé灯🦊");
}

}  // namespace
}  // namespace fox::test

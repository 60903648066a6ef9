/*
 * Checks who gets a touch: the button on top, the one beneath it, the list around it or the screen
 * itself. Buttons count their taps, lists record the rows selected, and the blank screen writes
 * down what nobody else took. Buttons and lists are left at the default place, the middle of the
 * screen, so a touch at `centre` hits them and two buttons lie on top of each other.
 */
#include "engine/blank_screen.h"
#include "engine/widgets/list_view.h"

namespace fox::test {
namespace {

constexpr Vec2 centre{240, 400};

class Buttons : public OnBlankScreen {
protected:
    Button* addCounted(int& taps) const {
        Button* button = blank().addButton("btn_main.png", {}, "btn_retry.png");
        // Keeps a reference, so the counter has to outlive the button.
        button->onTap([&taps] { ++taps; });
        return button;
    }
};

TEST_F(Buttons, TheTopmostUsableOneTakesTheTouchFromTheScreen) {
    int lower = 0;
    int upper = 0;
    Button* lowerButton = addCounted(lower);
    Button* upperButton = addCounted(upper);
    tap(centre);
    upperButton->setEnabled(false);
    tap(centre);
    EXPECT_EQ(std::pair(lower, upper), std::pair(1, 1));
    EXPECT_THAT(blank().input, IsEmpty());

    // The upper button is still disabled, so with the lower one hidden nothing is left to take the
    // touch.
    lowerButton->setVisible(false);
    tap(centre);
    EXPECT_THAT(blank().input, ElementsAre("began 0", "ended 0"));
}

TEST_F(Buttons, OnlyATouchThatEndsOnItActs) {
    int taps = 0;
    Button* button = addCounted(taps);
    press(centre);
    EXPECT_EQ(button->picture(), "btn_retry.png");
    cancel();
    EXPECT_EQ(button->picture(), "btn_main.png");
    drag(centre, centre + Vec2{200, 0});
    press(centre);
    // Removes the button while the finger holds it. The release must not reach it any more, and
    // `button` is not to be used from here on.
    button->remove();
    wait(0.1s);
    release(centre);
    EXPECT_EQ(taps, 0);
}

/// Fifty rows of 100 x 50 behind a window that shows four.
class Lists : public OnBlankScreen {
protected:
    void build(bool bounce) {
        list = blank().addNode(
            std::make_unique<ListView>(ListView::Options{.size = {100, 200}, .bounce = bounce}), {});
        for (int i = 0; i < 50; ++i) {
            blank()
                .addButton("btn_main.png", {.scale = 0.5, .inside = list->addItem({100, 50})})
                ->onTap([this] { ++buttonTaps; });
        }
        list->onSelect([this](int index) { selected.push_back(index); });
    }
    // 0 at the start and 50 more for each row scrolled up; negative when the list is pulled down
    // past its beginning.
    float scrolled() const { return list->items().front()->sceneBox().top() - list->sceneBox().top(); }

    ListView* list = nullptr;
    std::vector<int> selected;
    int buttonTaps = 0;
};

TEST_F(Lists, ATapSelectsAndADragOnlyScrolls) {
    build(true);
    list->centreItem(20);
    // Four pixels still count as a tap, which reaches both the row and the button in it.
    drag(centre, centre + Vec2{0, 4});
    EXPECT_THAT(selected, ElementsAre(20));
    EXPECT_EQ(buttonTaps, 1);

    const float before = scrolled();
    press(centre);
    slide(centre + Vec2{0, 50});
    // Holding still lets the speed of the finger die down, so the list stays at 50 after the
    // release instead of gliding on.
    wait(1s);
    release(centre + Vec2{0, 50});
    wait(1s);
    EXPECT_NEAR(scrolled() - before, 50, 0.1);
    EXPECT_THAT(selected, ElementsAre(20));
    EXPECT_EQ(buttonTaps, 1);
}

TEST_F(Lists, AFlingGlidesOnAndATouchThatStopsItSelectsNothing) {
    build(true);
    drag(centre, centre + Vec2{0, 90}, 0.1s);
    wait(0.2s);
    const float caughtAt = scrolled();
    EXPECT_GT(caughtAt, 150);
    // The touch on the gliding list serves to stop it and must not select the row beneath.
    tap(centre);
    wait(1s);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(Lists, OnlyABouncingListGoesPastItsEndAndItSpringsBack) {
    for (const bool bounce : {false, true}) {
        build(bounce);
        // Pulls down at the top of the list, where there is nothing more to show.
        drag(centre, centre - Vec2{0, 90});
        EXPECT_EQ(scrolled() < -10, bounce);
        wait(1.5s);
        EXPECT_NEAR(scrolled(), 0, 0.01);
    }
}

TEST_F(Lists, RowsOutOfViewAreNeitherDrawnNorTouched) {
    build(false);
    // Row 49 cannot reach the middle: 50 rows of 50 less the window of 200 end at 2300, which is
    // 46 rows. There is no row 50, and asking for it changes nothing.
    list->centreItem(49);
    list->centreItem(50);
    EXPECT_FLOAT_EQ(scrolled(), 46 * 50);
    RecordingCanvas canvas;
    stage().draw(canvas);
    EXPECT_EQ(canvas.drawn.size(), 4U);
    // Rows 46 to 49 are in view. The tap lands above the window, where row 44 would lie if the
    // list did not cut it off.
    tap(*list->items()[44]);
    EXPECT_EQ(buttonTaps, 0);
}

}  // namespace
}  // namespace fox::test

/*
 * Types into a single edit box through simulated keys, text and taps, and checks its text, its
 * caret and the state of the keyboard. A test calls begin() first, which builds the box, hands it
 * to a new screen and taps it so that it takes input. Where the caret matters, a typed "|" marks
 * its place in the text.
 */
#include "support/app_test.h"

namespace fox::test {
namespace {

using enum EditKey;

class Editing : public AppTest {
protected:
    static constexpr std::size_t limit = 500;

    /// Shows an empty box on a bare screen and taps it.
    void begin(bool multiline = true) {
        open([&] {
            auto bare = std::make_unique<Screen>();
            box = bare->add(std::make_unique<EditBox>(EditBox::Options{.size = {400, multiline ? 160 : 60},
                                                                       .background = "comment_editbox_bg.png",
                                                                       .placeholder = "请输入",
                                                                       .maxCharacters = limit,
                                                                       .multiline = multiline}));
            box->setPosition({240, 400});
            // Counts edits made by the player; setText() does not report itself.
            box->onChange([this] { ++changes; });
            return bare;
        });
        tap(*box);
    }
    void pressKeys(const std::vector<EditKey>& keys) {
        for (const EditKey key : keys) pressKey(key);
    }
    bool isCaretInView() const { return box->sceneBox().contains(box->caretSceneBox()); }

    // Owned by the screen that begin() opened, and replaced with it at the next begin(). The count
    // below runs on across calls.
    EditBox* box = nullptr;
    int changes = 0;
};

TEST_F(Editing, KeysMoveAndDeleteByWholeCharacters) {
    struct Case {
        std::string text;
        std::vector<EditKey> keys;
        std::string withCaret;
    };
    // The characters of "aé灯🦊" take 1, 2, 3 and 4 bytes, so a step by bytes would split one. In
    // the last case the caret climbs from the empty third line to the first, goes to its end, and
    // on the way down is held at the end of the shorter second line.
    const std::vector<Case> cases{
        {"aé灯🦊", {backspace}, "aé灯|"},
        {"aé灯🦊", {left, backspace, backspace}, "a|🦊"},
        {"aé灯🦊", {home, right, erase, erase}, "a|🦊"},
        {"灯狐", {left, enter}, "灯\n|狐"},
        {"灯\n狐", {left, backspace}, "灯|狐"},
        {"灯", {right, erase, down}, "灯|"},
        {"灯", {left, left, backspace, up}, "|灯"},
        {"", {backspace, erase, end, right}, "|"},
        {"一二三\n四", {up}, "一|二三\n四"},
        {"一二三\n四\n", {up, up, end, down}, "一二三\n四|\n"},
    };
    for (const Case& edit : cases) {
        begin();
        type(edit.text);
        pressKeys(edit.keys);
        type("|");
        EXPECT_EQ(box->text(), edit.withCaret);
    }
}

TEST_F(Editing, BrokenBytesAndControlCharactersAreDropped) {
    begin();
    // The three bytes of 狐 come split over two calls. The halves are not joined; each is dropped
    // on its own. Of the control characters only the line break stays.
    type("灯\xE7\x8B");
    type("\x90狐\r\n\x01\x7F");
    EXPECT_EQ(box->text(), "灯狐\n");
}

TEST_F(Editing, StopsAtItsLimitInCharactersWithoutLosingWhatIsThere) {
    begin();
    const std::string nearlyFull = encodeUtf8(std::u32string(limit - 1, U'灯'));
    box->setText(nearlyFull);
    EXPECT_EQ(changes, 0);
    // With 499 characters in the box and the caret before the last, there is room for 狐 but not
    // for 狸. What follows is refused without a change being reported.
    pressKey(left);
    type("狐狸");
    type("a");
    pressKey(enter);
    EXPECT_EQ(box->text(), encodeUtf8(std::u32string(limit - 2, U'灯') + U"狐灯"));
    EXPECT_EQ(changes, 1);

    box->setText(nearlyFull + "一二");
    EXPECT_EQ(box->text(), nearlyFull + "一");
}

TEST_F(Editing, TheInputMethodsDraftIsShownButIsNoTextUntilItIsConfirmed) {
    begin();
    EXPECT_TRUE(showsText("请输入"));
    type("花");
    box->compose("deng");
    // While a draft is up these keys belong to the input method, so the box must neither delete 花
    // nor break the line.
    pressKeys({backspace, enter});
    EXPECT_TRUE(showsText("花deng"));
    EXPECT_EQ(box->text(), "花");
    EXPECT_EQ(changes, 1);

    type("灯");
    EXPECT_TRUE(showsText("花灯"));
    box->compose("hu");
    // Losing the keyboard throws the unconfirmed draft away.
    tap(Vec2{10, 10});
    EXPECT_TRUE(showsText("花灯"));
}

TEST_F(Editing, TheCaretStaysInViewThroughALongText) {
    for (const bool multiline : {true, false}) {
        begin(multiline);
        for (int i = 0; i < 30; ++i) {
            type(i % 7 == 6 ? "\n" : "灯狐，unbroken ");
            ASSERT_TRUE(isCaretInView()) << box->text();
        }
        type("尾");
        EXPECT_TRUE(std::ranges::any_of(shown<Label>(),
                                        [](const Label* line) { return line->text().ends_with("尾"); }));
        for (const EditKey key : {left, right, backspace}) {
            // At most 317 characters were typed, so 500 presses run past both ends of the text and
            // the last round empties the box.
            for (std::size_t i = 0; i < limit; ++i) {
                pressKey(key);
                ASSERT_TRUE(isCaretInView()) << box->text();
            }
        }
        // Once empty, the box must have scrolled back, or the placeholder would lie outside it.
        EXPECT_TRUE(box->sceneBox().contains(label("请输入").sceneBox()));
    }
}

TEST_F(Editing, ATapPutsTheCaretAtTheNearestGapOfAScrolledText) {
    begin();
    type("一\n二\n三\n四\n五\n六七八九");
    // The middle of four equal characters is the gap after the second. The box has scrolled by
    // then, so the tap must be measured against the shifted text.
    tap(label("六七八九"));
    type("|");
    EXPECT_EQ(box->text(), "一\n二\n三\n四\n五\n六七|八九");
}

TEST_F(Editing, ASingleLineTakesNoBreakAndEnterEndsIt) {
    begin(false);
    type("灯\n狐");
    pressKey(enter);
    EXPECT_EQ(box->text(), "灯狐");
    EXPECT_FALSE(machine.acceptsText);
}

TEST_F(Editing, TheKeyboardGoesWithATapOutsideOrWhenTheBoxIsDisabled) {
    begin();
    EXPECT_TRUE(machine.acceptsText);
    tap(Vec2{10, 10});
    EXPECT_FALSE(machine.acceptsText);

    tap(*box);
    // Disabling takes the keyboard away at once, and the next tap must not bring it back.
    box->setEnabled(false);
    tap(*box);
    type("灯");
    EXPECT_FALSE(machine.acceptsText);
    EXPECT_EQ(box->text(), "");
}

}  // namespace
}  // namespace fox::test

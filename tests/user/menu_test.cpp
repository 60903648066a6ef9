/*
 * Checks the user centre and the list of collected information that opens from it: where their
 * buttons lead, what sounds they make and whether their texts fit. Buttons are found by their
 * place in percent of the window, by picture or by caption. `CollectedInformation` adds helpers
 * that pick one row's labels out of all those on the screen. What the rows show is steered through
 * the store, so values are stored before the screen is entered.
 */
#include "app/menu_sence.h"
#include "support/text_fit.h"
#include "user/user_test.h"

namespace fox::test {
namespace {

using UserMenu = UserTest;

TEST_F(UserMenu, IsSilentAndReturnsToTheMainMenuWithAFlip) {
    launch();
    tap("my_menu_btn.png");
    EXPECT_EQ(waitForScreen(), Transition::fade);
    ASSERT_TRUE(isOn<MySence>());
    EXPECT_EQ(machine.music, "");

    // A press without a release: the screen has to react to the touch going down.
    press(picture("btn_fallback4.png").sceneBox().centre());
    EXPECT_EQ(waitForScreen(), Transition::flip);
    EXPECT_TRUE(isOn<MenuSence>());
    EXPECT_EQ(machine.music, "bgmusic_menu.mp3");
}

TEST_F(UserMenu, FiveButtonsFadeToTheirScreens) {
    // The numbers are heights in percent of the window. Types are held by pointer because a
    // `std::type_info` cannot be copied.
    const std::vector<std::pair<int, const std::type_info*>> screens{{80, &typeid(CommentSence)},
                                                                     {70, &typeid(DelAccountSence)},
                                                                     {60, &typeid(AccountUpdateSence)},
                                                                     {50, &typeid(MyCollectInfoSence)},
                                                                     {20, &typeid(CheHuiYszcSence)}};
    for (const auto& [percentUp, kind] : screens) {
        open(MySence::createScene);
        tap(fromPercent({50, percentUp}));
        EXPECT_EQ(waitForScreen(), Transition::fade);
        // `typeid` on a reference to the base yields the screen's actual class.
        const Screen& opened = screen<Screen>();
        EXPECT_EQ(typeid(opened), *kind) << percentUp;
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    }
}

TEST_F(UserMenu, TwoButtonsOpenPagesAndOnlyBackClicksWithTheMusicOff) {
    store("web_host", "pages.example");
    store("components_page", "parts.html");
    open(MySence::createScene);
    GameUtil::isSoundOpen = false;
    tap(fromPercent({50, 40}));
    tap(fromPercent({50, 30}));
    // The drag starts on the button at 80 and ends beside it, so it must not count as a tap.
    // Otherwise the feedback form would open and the check for `MySence` fail.
    drag(fromPercent({50, 80}), fromPercent({5, 80}));
    // Both addresses use the stored host, but only the first takes its page from the store.
    EXPECT_THAT(machine.openedUrls, ElementsAre("https://pages.example/html/sdk_collect/parts.html",
                                                "https://pages.example/html/grxx_tsjb/grxx_tsjb.html"));
    EXPECT_TRUE(isOn<MySence>());
    EXPECT_THAT(takeEffects(), IsEmpty());

    back();
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
}

TEST_F(UserMenu, CaptionsFitTheirButtons) {
    open(MySence::createScene);
    // Five buttons lead to screens and two to web pages. The count also keeps the loop from
    // passing with nothing to check.
    ASSERT_EQ(shown<Label>().size(), 7U);
    for (const Label* caption : shown<Label>())
        EXPECT_TRUE(textFits(*caption, insideOf(*caption->parent(), {12, 4})));
}

class CollectedInformation : public UserTest {
protected:
    // The values are positions in the list, so their order must follow the rows.
    enum Row { userIdRow, packageRow, commentRow };

    Node& row(Row index) const { return *shown<ListView>().front()->items().at(index); }
    std::vector<Label*> labelsOf(Row index) const {
        std::vector<Label*> labels = shown<Label>();
        // `shown` returns the labels of the whole screen; those whose direct parent is another
        // node are dropped.
        std::erase_if(labels, [&](const Label* label) { return label->parent() != &row(index); });
        return labels;
    }
    /// The row's last two lines: whether it has been collected, and what.
    std::vector<std::string> stateOf(Row index) const {
        // A row must have at least seven labels, as `at` throws otherwise.
        return {labelsOf(index).at(5)->text(), labelsOf(index).at(6)->text()};
    }
    static std::vector<std::string> collected(const std::string& value) {
        return {texts().text("my_cinfo_qingkuang_yes"), texts().text("my_cinfo_infocontent_yes") + value};
    }
    static std::vector<std::string> notCollected() {
        return {texts().text("my_cinfo_qingkuang_no"), texts().text("my_cinfo_infocontent_no")};
    }
};

TEST_F(CollectedInformation, EachRowFollowsItsOwnValue) {
    enter("my_btn_grxxqd");
    EXPECT_EQ(stateOf(userIdRow), collected(userId));
    EXPECT_EQ(stateOf(packageRow), collected(build::packageId));
    EXPECT_EQ(stateOf(commentRow), notCollected());

    store("user_id", "");
    store("user_comment", "one\ntwo\n\n三");
    enter("my_btn_grxxqd");
    EXPECT_EQ(stateOf(userIdRow), notCollected());
    // Every line break becomes one space, so the empty line before 三 leaves two.
    EXPECT_EQ(stateOf(commentRow), collected("one two  三"));
    EXPECT_THAT(machine.posts, IsEmpty());
}

TEST_F(CollectedInformation, EveryTextKeepsItsPlaceEvenWithTheLongestComment) {
    // A wide character, a narrow one and a punctuation mark fill and break lines differently. 500
    // characters are the most that the forms keep.
    for (const char32_t character : {U'灯', U'i', U'，'}) {
        store("user_comment", encodeUtf8(std::u32string(500, character)));
        enter("my_btn_grxxqd");
        // Proves that the text really was too long and got shortened, so the checks below see the
        // fullest row.
        EXPECT_THAT(stateOf(commentRow).back(), testing::EndsWith("…"));
        for (const Row index : {userIdRow, packageRow, commentRow}) {
            const std::vector<Label*> labels = labelsOf(index);
            for (const Label* label : labels) {
                EXPECT_TRUE(textFits(*label, insideOf(row(index), {4, 4})));
                // Compares every label with all the others of its row. The label itself is let
                // through, since it would overlap itself.
                for (const Label* other : labels)
                    EXPECT_TRUE(other == label || !label->textSceneBox().overlaps(other->textSceneBox()))
                        << label->text();
            }
        }
    }
    EXPECT_TRUE(textFits(labelAt({8, 66}), stage().screen()->sceneBox(), {shown<ListView>().front()}));
}

TEST_F(CollectedInformation, GoesBackWithAFlipAndAClickEvenWithTheMusicOff) {
    enter("my_btn_grxxqd");
    GameUtil::isSoundOpen = false;
    // Tapping a row does nothing, neither leaving the screen nor adding a click to the one
    // expected at the end.
    tap(row(userIdRow));
    EXPECT_TRUE(isOn<MyCollectInfoSence>());
    press(picture("btn_fallback.png").sceneBox().centre());
    EXPECT_EQ(waitForScreen(), Transition::flip);
    EXPECT_TRUE(isOn<MySence>());
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
}

}  // namespace
}  // namespace fox::test

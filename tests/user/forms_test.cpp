/*
 * Drives the four forms the way a player would and checks what they leave behind in the store, the
 * recorded posts and the recorded sounds. The parameterised tests hold rules that all four forms
 * share, while the `Forms` tests deal with what differs between them. Opening, filling and
 * committing go through `UserTest`, whose `enter` discards earlier sounds, so a test that reads
 * the sounds afterwards sees what followed the form's opening. Texts carry over from one form to
 * another through the stored `user_comment`, which makes the order of submissions matter.
 */
#include "support/text_fit.h"
#include "user/user_test.h"

namespace fox::test {
namespace {

class EveryForm : public UserTest, public testing::WithParamInterface<Form> {
protected:
    const Form& form = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryForm, testing::Values(feedback, correction, deletion, withdrawal),
                         testing::PrintToStringParamName());

TEST_P(EveryForm, CancelAndTheBackKeyLeaveWithoutATrace) {
    store("user_comment", "旧的");
    for (const bool byKey : {false, true}) {
        fillIn(form);
        // Read with the form already open, so the comparison covers the leaving alone.
        const int visits = stored("appUseTime_new");
        byKey ? back() : tap(fromPercent(form.cancel));
        EXPECT_EQ(waitForScreen(), Transition::fade);
        EXPECT_TRUE(isOn<MySence>());
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
        EXPECT_EQ(stored("appUseTime_new"), visits);
    }
    EXPECT_THAT(machine.posts, IsEmpty());
    EXPECT_THAT(machine.consentDecisions, IsEmpty());
    EXPECT_EQ(storedText("user_comment"), "旧的");
    EXPECT_FALSE(machine.acceptsText);
}

TEST_P(EveryForm, CommitsOnceAndIsThenDeadUnderItsDialog) {
    setSceneSize(phoneScene);
    fillIn(form);
    EXPECT_FALSE(shows(form.dialog));
    // Cancel is held down before the commit and let go after it. The release thus arrives when the
    // dialog is already up, and must not close the form.
    press(fromPercent(form.cancel), 1);
    tap(fromPercent(form.commit));
    release(fromPercent(form.cancel), 1);
    ASSERT_TRUE(shows(form.dialog));
    EXPECT_THAT(picture("resultbg.png").sceneBox().size, IsNear(phoneScene));

    for (const EditBox* box : shown<EditBox>()) tap(box->sceneBox().origin + fromDesign({10, 10}));
    type("再来");
    tap(fromPercent(form.commit));
    tap(fromPercent(form.cancel));
    EXPECT_TRUE(shows(form.dialog));
    // One click for the whole sequence: had a tap under the dialog still reached a button, there
    // would be more.
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    EXPECT_EQ(machine.posts.size(), 1U);
}

TEST_P(EveryForm, OnlyTheFormsWithTextClickWithTheMusicOff) {
    fillIn(form);
    GameUtil::isSoundOpen = false;
    tap(fromPercent(form.commit));
    tapDialogButton();
    // With text, both the commit and the dialog's button click, which makes two. The other forms
    // stay silent for both.
    EXPECT_EQ(takeEffects().size(), form.takesText ? 2U : 0U);
}

using Forms = UserTest;

TEST_F(Forms, TheDialogsButtonAndTheBackKeyReturnToTheUserCentre) {
    // The withdrawal is left out because its dialog ends the app instead of returning.
    for (const Form& form : {feedback, correction, deletion}) {
        for (const bool byKey : {false, true}) {
            submit(form);
            byKey ? back() : tapDialogButton();
            EXPECT_EQ(waitForScreen(), Transition::fade) << form.name;
            EXPECT_TRUE(isOn<MySence>()) << form.name;
        }
    }
}

TEST_F(Forms, TextCanBeCommittedOnlyAfterAChangeThatLeavesSome) {
    store("user_comment", "旧");
    enter(correction.menuKey);
    const auto& commit = dynamic_cast<const Button&>(picture("comment_update_btn_ok.png"));
    tap("comment_editbox_bg.png");
    EXPECT_FALSE(commit.isEnabled());
    type("新");
    EXPECT_TRUE(commit.isEnabled());
    pressKey(EditKey::backspace);
    // The box went from 旧 to 旧新 and back to 旧. That equals the stored text, yet the button stays
    // enabled: having changed counts, not being different.
    EXPECT_TRUE(commit.isEnabled());
    pressKey(EditKey::backspace);
    tap(commit);
    EXPECT_THAT(machine.posts, IsEmpty());

    enter(feedback.menuKey);
    tap(fromPercent(feedback.commit));
    EXPECT_THAT(machine.posts, IsEmpty());
}

TEST_F(Forms, TheLastTextIsKeptRawForTheCorrectionUntilTheAccountIsDeleted) {
    const auto textOpening = [this](const Form& form) {
        enter(form.menuKey);
        return shown<EditBox>().front()->text();
    };
    // 4 characters and 496 more make 500, so the 多 added on submitting is the 501st and must be
    // cut off.
    const std::u32string longest = U"a&b\n" + std::u32string(496, U'灯');
    submit(feedback, encodeUtf8(longest + U"多"));
    EXPECT_TRUE(showsText(std::string("ID:") + userId));
    launch();
    EXPECT_EQ(textOpening(correction), encodeUtf8(longest));
    EXPECT_EQ(textOpening(feedback), "");

    submit(deletion);
    EXPECT_EQ(textOpening(correction), "");
    EXPECT_EQ(storedText("user_id"), userId);
}

TEST_F(Forms, ADeletionLeavesNoByteOfTheCommentsInTheStore) {
    submit(feedback, "头一回的意见");
    launch();  // It is now in the file itself, and the next one in the log.
    submit(correction, "又改了一回");
    // The correction opens with the stored text and typing appends to it, hence the two comments
    // joined.
    ASSERT_EQ(storedText("user_comment"), "头一回的意见又改了一回");
    submit(deletion);

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder())) {
        if (!entry.path().filename().string().starts_with("settings.db")) continue;
        const std::string bytes = readFile(entry.path()).value();
        // Looks for the opening characters of both comments, so that a partly overwritten text is
        // found too.
        for (const char* text : {"头一回", "又改了"}) {
            EXPECT_EQ(bytes.find(text), std::string::npos) << text << " in " << entry.path().filename();
        }
        ++files;
    }
    // Without this count the loop would also pass if no file matched the prefix.
    EXPECT_EQ(files, 3) << "the store, its log and the log's index";
    EXPECT_EQ(storedText("user_id"), userId);
}

TEST_F(Forms, AWithdrawalKeepsTheDataAndCanOnlyEndTheApp) {
    store("user_comment", "旧的");
    submit(withdrawal);
    EXPECT_EQ(storedText("user_comment"), "旧的");
    EXPECT_EQ(storedText("user_id"), userId);
    back();
    wait(2s);
    ASSERT_TRUE(shows(withdrawal.dialog));

    // The app ends 0.2 s after the first tap: 0.1 + 0.075 is still too early, another 0.025
    // completes it. Had the second tap restarted the wait, only 0.1 s of it would have passed by
    // then.
    tapDialogButton();
    wait(0.1s);
    tapDialogButton();
    wait(0.075s);
    EXPECT_FALSE(hasEnded());
    wait(0.025s);
    EXPECT_TRUE(hasEnded());
}

TEST_F(Forms, AnUnconfiguredBuildPostsToItsDefaultHost) {
    submit(deletion);
    // The test stores no `backend_host`, so the address has to come from the build's own constant.
    EXPECT_EQ(machine.posts.at(0).url, fmt::format("https://{}/app/delAccount.php", build::backendHost));
}

TEST_F(Forms, ExplanationsStayOnThePaper) {
    const Rect paper{{24, 164}, {432, 372}};
    enter(correction.menuKey);
    EXPECT_TRUE(textFits(labelAt({50, 50.5}), paper, {shown<EditBox>().front()}));
    for (const Form& form : {deletion, withdrawal}) {
        enter(form.menuKey);
        EXPECT_TRUE(textFits(labelAt({50, 35}), paper));
    }
}

}  // namespace
}  // namespace fox::test

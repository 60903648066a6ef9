/*
 * Lays out the four forms of the user centre and defines what the deletion and withdrawal forms do
 * on commit. The two text forms only choose pictures, places and a backend path, and leave the
 * sending to TextFormSence. The other two both post a deletion, but withdrawal also drops the
 * consent decision and ends in quitting the app.
 */
#include "user/forms.h"

#include "app/consent.h"
#include "user/backend.h"

namespace fox {
namespace {

void postDeletion(const std::string& userId) {
    postForm("/app/delAccount.php", {{"packge", CommentSence::packge}, {"userid", userId}});
}

}  // namespace

AccountUpdateSence::AccountUpdateSence() : TextFormSence("comment_update_bg.png", "/app/accountUpdate.php") {
    addPicture("comment_update_title.png", {.at = {50, 73}, .scale = 0.5});
    addExplanation("update_acount_content", {50, 50.5}, 44, {760, 400});
    // Feedback is stored under the same key, so this box may open with the last feedback instead
    // of a correction.
    addEditBox({.at = {50, 43.5}, .scale = 0.7})->setText(settings().text(userCommentKey));
    addTextButtons("comment_update_btn_ok.png", 10);
    initDialog("comment_update_dialog_bg.png");
}

CommentSence::CommentSence() : TextFormSence("comment_bg.png", "/app/addComment.php") {
    // Anchored at its left edge, so the label starts at the same place however long the id is.
    addLabel("ID:" + userId(), {.at = {1, 3}, .size = 36, .scale = 0.5, .color = black, .anchor = {0, 0.5}});
    addPicture("comment_title.png", {.at = {50, 73}, .scale = 0.5});
    addEditBox({.at = {50, 55}, .scale = 0.8});
    addTextButtons("comment_btn_commit.png", 37);
    initDialog("comment_dialog_bg.png");
}

DelAccountSence::DelAccountSence() : FormSence("del_account_bg.png", Switch::music) {
    addPicture("del_account_title.png", {.at = {50, 70}, .scale = 0.5});
    addExplanation("del_acount_content", {50, 35}, 50, {760, 800});
    addButtons({"del_account_btn_ok.png", {30, 13}, 0.75}, {"comment_btn_back.png", {70, 13}, 0.75});
    initDialog("del_account_dialog_bg.png");
}

void DelAccountSence::commitRequest() {
    // This is the copy that the correction form and the list of collected information read.
    settings().eraseText(userCommentKey);
    postDeletion(userId());
}

CheHuiYszcSence::CheHuiYszcSence() : FormSence("del_account_bg.png", Switch::music) {
    addLabel(texts().text("my_btn_chtyyszc"), {.at = {50, 70}, .size = 60, .scale = 0.5, .color = black});
    addExplanation("my_chtyyszc_content", {50, 35}, 50, {760, 800});
    addButtons({"my_btn_bg.png", {25, 13}, 0.5, "chtyyszc_btn_ok"},
               {"my_btn_bg.png", {75, 13}, 0.5, "chtyyszc_btn_cancel"});
    // The title goes inside the returned dialog, so it stays hidden until the commit.
    Node* dialog =
        initDialog("my_dialog_bg.png", {"my_btn_bg.png", {50, 40}, 0.5, "chtyyszc_dialog_btn_exit"});
    addLabel(texts().text("chtyyszc_dialog_title"),
             {.at = {50, 55}, .size = 70, .scale = 0.5, .color = black, .inside = dialog});
}

void CheHuiYszcSence::commitRequest() {
    postDeletion(userId());
    callAndroid(false);
    forgetConsentDecision();
}

// Replaces the base's way back to MySence by the end of the app.
void CheHuiYszcSence::dialogButtonTapped() {
    click();
    doDelayExit();
}

// Before the commit the back key works like cancel. Afterwards it does nothing, which leaves the
// dialog's button as the only way on.
void CheHuiYszcSence::keyback() {
    if (!isSent()) FormSence::keyback();
}

void CheHuiYszcSence::doDelayExit() {
    // The wait runs as an action on a node, so the tap handler returns first and the app quits 0.2
    // seconds later.
    commitButton().run(sequence(delay(0.2s), call([] { engine().quit(); })));
}

}  // namespace fox

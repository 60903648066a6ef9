// The main menu's consent dialogs: the summary of the policy, the second question after a refusal, and the
// reminder that the app runs in base mode.

#include "app/consent.h"
#include "app/menu_sence.h"
#include "app/web_pages.h"

namespace fox {
namespace {

constexpr int dialogZ = 5;
constexpr Color linkBlue{0, 0, 255};
constexpr const char* baseModeKey = "isBaseMode";

TextPlace titleIn(Node* dialog, Vec2 at) {
    return {.at = at, .size = 60, .scale = 0.5, .color = black, .layer = dialog};
}

// The text is set at 38 and drawn at half of that, and its box shrinks with it: a box of 690 by
// 500 covers 345 by 250 design pixels.
TextPlace textIn(Node* dialog, Vec2 at, Color color, std::optional<Size> box = {}) {
    return {.at = at, .size = 38, .scale = 0.5, .color = color, .box = box, .layer = dialog};
}

}  // namespace

// Builds the dialogs before anything can show one, since the show methods use their layers without
// a null check. The user centre button has to exist by then too, as base mode hides it here.
void MenuSence::initConsent() {
    addFirstDialog();
    addSecondDialog();
    accordAppUseTimeShowYszc();
    addBaseModeConfirm();
    if (!settings().boolean(baseModeKey, false)) return;
    userCentreButton_->setVisible(false);
    // The reminder appears only while the count is 0, so at most once in a process. Choosing base
    // mode raises the count as well: a player who has just chosen it comes back to the menu with a
    // count of 1 and is not reminded.
    if (baseModeConfirmShowdCount++ == 0) showBaseModeConfirm();
}

// Has two effects on each entry to the menu: a player who has decided gets one more visit counted,
// and one who has not sees the first dialog.
void MenuSence::accordAppUseTimeShowYszc() {
    if (!countMenuVisit()) showFirstStartYszcAndYhxy();
}

// Returns a hidden layer that holds the backdrop and the panel. Callers add their labels and
// buttons to the same layer, so that one visibility change covers the whole dialog.
Node* MenuSence::addDialog(const Place& panel) {
    Node* dialog = addLayer(dialogZ);
    dialog->setVisible(false);
    addPicture("yszc_blackbg.png", {.layer = dialog});
    addPicture("yszc_bg.png", {.at = panel.at, .scale = panel.scale, .layer = dialog});
    return dialog;
}

void MenuSence::addFirstDialog() {
    Node* dialog = first_.dialog = addDialog({.at = {50, 40}, .scale = {0.75, 0.5}});
    addLabel(texts().text("yszc_yyxy_title"), titleIn(dialog, {50, 62}));
    addLabel(texts().text("yszc_yyxy_content"), textIn(dialog, {51, 41}, black, Size{690, 500}));
    addLabel(texts().text("yszc_yyxy_dianjichakan"), textIn(dialog, {25, 33}, black));
    first_.privacyLink = addLabel(texts().text("yszc_title"), textIn(dialog, {44, 33}, linkBlue));
    addLabel(texts().text("yszc_yyxy_ji"), textIn(dialog, {56, 33}, black));
    first_.agreementLink = addLabel(texts().text("yhxy_title"), textIn(dialog, {68, 33}, linkBlue));
    addLabel(texts().text("yszc_yyxy_dianjichakan"), textIn(dialog, {25, 27}, black));
    first_.childrenLink = addLabel(texts().text("etyszc_title"), textIn(dialog, {48, 27}, linkBlue));
    first_.cancel = addPicture("yszc_btn_cancel.png", {.at = {32, 18}, .scale = 0.5, .layer = dialog});
    first_.agree = addPicture("yszc_btn_ok.png", {.at = {68, 18}, .scale = 0.5, .layer = dialog});
}

void MenuSence::addSecondDialog() {
    Node* dialog = second_.dialog = addDialog({.at = {49.5, 40}, .scale = {0.9, 0.35}});
    addLabel(texts().text("second_yszc_yhxy_title"), titleIn(dialog, {50, 53}));
    addLabel(texts().text("second_yszc_yyxy_content"), textIn(dialog, {51, 40}, black, Size{800, 200}));
    second_.exit = addPicture("yszc_btn_second_exit.png", {.at = {22, 27}, .scale = 0.6, .layer = dialog});
    second_.baseMode =
        addPicture("yszc_btn_second_base.png", {.at = {50, 27}, .scale = 0.6, .layer = dialog});
    second_.agree = addPicture("yszc_btn_second_ok.png", {.at = {78, 27}, .scale = 0.6, .layer = dialog});
}

void MenuSence::addBaseModeConfirm() {
    Node* dialog = confirm_.dialog = addDialog({.at = {49.5, 40}, .scale = {0.85, 0.18}});
    addLabel(texts().text("basemode_content"), textIn(dialog, {51, 40}, black, Size{800, 200}));
    confirm_.use = addPicture("yszc_base_use.png", {.at = {30, 35}, .scale = 0.6, .layer = dialog});
    confirm_.viewPolicy =
        addPicture("yszc_base_showprivce.png", {.at = {70, 35}, .scale = 0.6, .layer = dialog});
}

// Only the two buttons close this dialog. The links open a page and leave it up, so the question
// still waits for its answer afterwards.
void MenuSence::tapFirstDialog(Vec2 point) {
    if (first_.agree->isHit(point)) {
        playClick();
        hideFirstStartYszcAndYhxy();
        decide(true);
    } else if (first_.cancel->isHit(point)) {
        playClick();
        hideFirstStartYszcAndYhxy();
        // Nothing is stored at this point. The visit count and the base mode setting keep their
        // values until the second dialog is answered.
        showSecondStartYszcAndYhxy();
    } else if (first_.privacyLink->isHit(point)) {
        playClick();
        openWebPage("/html/yszc/yszc_lanternfox_v10_2.html");
    } else if (first_.agreementLink->isHit(point)) {
        playClick();
        openWebPage("/html/yhxy/yhxy_lanternfox.html");
    } else if (first_.childrenLink->isHit(point)) {
        playClick(Switch::music);
        openWebPage("/html/yszc/etyszc_lanternfox.html");
    }
}

void MenuSence::tapSecondDialog(Vec2 point) {
    const bool agreed = second_.agree->isHit(point);
    // Agreeing and choosing base mode both count as a decision and take the same path, differing
    // only in the flag that is passed on.
    if (agreed || second_.baseMode->isHit(point)) {
        playClick();
        hideSecondStartYszcAndYhxy();
        decide(agreed);
    } else if (second_.exit->isHit(point)) {
        // Forgotten first: ended between the two writes, the app must not take the refusal for consent.
        forgetConsentDecision();
        // With base mode cleared and the decision forgotten, the next launch starts with the first
        // dialog and without the reminder.
        setIsBaseMode(false);
        playClick();
        hideSecondStartYszcAndYhxy();
        callAndroid(false);
        doDelayExit();
    }
}

void MenuSence::tapBaseModeConfirm(Vec2 point) {
    if (confirm_.use->isHit(point)) {
        playClick();
        hideBaseModeConfirm();
    } else if (confirm_.viewPolicy->isHit(point)) {
        playClick();
        hideBaseModeConfirm();
        // Gives a player in base mode the way out of it: agreeing in the first dialog calls
        // decide(true), which clears the setting and brings the user centre button back.
        showFirstStartYszcAndYhxy();
    }
}

// The order of the two writes matters for a new player who chooses base mode. Ended between them,
// the app finds the visit count still at 0 and asks again. The other way round, it would find a
// decision without base mode, which reads as consent.
void MenuSence::decide(bool agreed) {
    callAndroid(agreed);
    setIsBaseMode(!agreed);
    rememberConsentDecision();
}

// Keeps the stored setting and the user centre button in step, so base mode should be changed
// through here and not by writing the key.
void MenuSence::setIsBaseMode(bool baseMode) {
    settings().setBoolean(baseModeKey, baseMode);
    userCentreButton_->setVisible(!baseMode);
    if (baseMode) ++baseModeConfirmShowdCount;
}

void MenuSence::doDelayExit() {
    // From here on touchBegan ignores touches, so no tap can open another screen or change the
    // decision during the 0.2 seconds before the app quits.
    exiting_ = true;
    second_.exit->run(sequence(delay(0.2s), call(doDelayExitCallback)));
}

}  // namespace fox

/*
 * Builds the main menu, keeps its title letters and fireworks moving, and sends each touch to a
 * single target. The constructor creates the buttons before it sets up consent, because that step
 * may hide one of them. A visible dialog takes the touch for itself, and the menu gets it only
 * when none is up.
 */
#include "app/menu_sence.h"

#include "app/date_utils.h"
#include "app/gate_sence.h"
#include "app/routes.h"
#include "app/web_pages.h"

namespace fox {
namespace {

constexpr const char* menuMusic = "bgmusic_menu.mp3";

const char* soundButtonPicture() {
    return GameUtil::isSoundOpen ? "btn_sound_open.png" : "btn_sound_close.png";
}

void ensureUserId() {
    if (!settings().text("user_id").empty()) return;
    // The first visit fixes the id, and later ones find it stored and return early. The cast drops
    // the decimals that to_string would add to a double, such as ".000000".
    settings().setText("user_id", std::to_string(static_cast<std::int64_t>(DateUtils::getMillSecond())));
}

}  // namespace

MenuSence::MenuSence() {
    startMusic(menuMusic);
    ensureUserId();

    addBackground("menubg.png");
    soundButton_ = addPicture(soundButtonPicture(), {.at = {90, 7}, .z = 1});
    exitButton_ = addPicture("btn_exit.png", {.at = {10, 7}, .z = 1});
    startButton_ = addPicture("btn_start1.png", {.at = {50, 23}, .scale = uniformScale(0.8), .z = 1});
    addTitleSprite();
    userCentreButton_ = addPicture("my_menu_btn.png", {.at = {91, 52}, .scale = 0.3});
    filingPlate_ = addPicture("app_beian_number_bg.png", {.at = {50, 2.5}, .scale = {0.55, 0.82}});
    addLabel(texts().text("app_beian_number"), {.at = {50, 2.5}, .size = 36, .scale = 0.5});
    policyButtons_ = {addPicture("yszc_showbtn1.png", {.at = {9, 52}, .scale = 0.3}),
                      addPicture("yszc_showbtn2.png", {.at = {9, 46}, .scale = 0.3})};
    for (Node* button : {startButton_, userCentreButton_, policyButtons_[0], policyButtons_[1]}) {
        scaleBigToSmallRepeat(button);
    }

    initConsent();
    every(0.5s, [this] { addFirework(); });
}

void MenuSence::addTitleSprite() {
    constexpr std::array<Vec2, 6> places{{{38, 80}, {62, 80}, {16, 65}, {38, 65}, {62, 65}, {84, 65}}};
    addPicture("sunshine.png", {.at = {50, 73}, .scale = 0.6})->run(repeatForever(rotateBy(2s, 180)));
    const std::vector<std::string> pictures = numberedPictures("title_", places.size());
    for (int i = 0; i < std::ssize(places); ++i) {
        // The tag holds the letter's number from 1 to 6, which is how titleMoveCallback knows
        // whose turn comes next.
        letters_.push_back(addPicture(pictures[i], {.at = places[i], .scale = 0.55, .tag = i + 1}));
    }
    titleMove(1);
}

// Turns one letter full circle in half a second and then hands over through the callback, so one
// letter moves at a time and a round of six takes about three seconds. Letters count from 1, and
// the rotation goes back to 0 so that the turns do not add up.
void MenuSence::titleMove(int letter) {
    Node* node = letters_[letter - 1];
    node->setRotation(0);
    node->run(sequence(rotateBy(0.5s, 360), call([this, node] { titleMoveCallback(node); })));
}

// Letter 2 hands over to 3. After letter 6 the test 6 < 6 fails, and the round starts again at 1.
void MenuSence::titleMoveCallback(const Node* letter) {
    titleMove(letter->tag() < std::ssize(letters_) ? letter->tag() + 1 : 1);
}

// The place is in percent of the window, with a height from 40 up, which keeps the centre of a
// burst above the start button at 23.
void MenuSence::addFirework() {
    const int x = range_random(5, 95);
    const int y = range_random(40, 90);
    runAnimOnce("firework", 6, 0.2s, {.at = {x, y}, .scale = 0.8, .z = 3});
}

// The order of the tests decides which dialog gets the touch if more than one is visible.
void MenuSence::touchBegan(const Touch& touch) {
    if (exiting_) return;
    if (first_.dialog->isVisible()) {
        tapFirstDialog(touch.point);
    } else if (second_.dialog->isVisible()) {
        tapSecondDialog(touch.point);
    } else if (confirm_.dialog->isVisible()) {
        tapBaseModeConfirm(touch.point);
    } else {
        tapMenu(touch.point);
    }
}

void MenuSence::tapMenu(Vec2 point) {
    if (soundButton_->isHit(point)) {
        playClick();
        toggleMusic();
    } else if (exitButton_->isHit(point)) {
        engine().quit();
    } else if (policyButtons_[0]->isHit(point) || policyButtons_[1]->isHit(point)) {
        // Either policy button reopens the first dialog, so a player can change an earlier
        // decision from the menu.
        playClick();
        showFirstStartYszcAndYhxy();
    } else if (userCentreButton_->isHit(point)) {
        playClick();
        stage().show(routes::userCentre(), Transition::fade);
    } else if (filingPlate_->isHit(point)) {
        playClick(Switch::music);
        openFilingSite();
    } else if (startButton_->isHit(point)) {
        playClick();
        GateSence::showAtSavedItem(Transition::fade);
    }
}

// The switch has to flip first, since startMusic does nothing while it is off. The track then
// starts over at half volume rather than going on from where it stopped.
void MenuSence::toggleMusic() {
    GameUtil::isSoundOpen = !GameUtil::isSoundOpen;
    if (GameUtil::isSoundOpen) {
        startMusic(menuMusic, halfVolume);
    } else {
        sound().stopMusic();
    }
    soundButton_->setPicture(soundButtonPicture());
}

}  // namespace fox

/*
 * Builds a row with a card for each catalogue entry and opens the game behind the chosen one. A
 * card's index in the row is also its index in the catalogue, while the settings keep that index
 * plus one.
 */
#include "app/gate_sence.h"

#include "app/loading_sence.h"
#include "app/menu_sence.h"
#include "app/progress.h"
#include "app/routes.h"
#include "engine/widgets/list_view.h"

namespace fox {
namespace {

constexpr const char* savedItemKey = "savedItemNo";
constexpr Size listSize{480, 500};
constexpr float cardScale = 0.7F;

Size cardSize(const std::string& picture) {
    return Sprite(picture).size() * cardScale;
}

}  // namespace

void GateSence::showAtSavedItem(Transition transition) {
    stage().show(createScene(settings().integer(savedItemKey, 1), true), transition);
}

GateSence::GateSence(int itemNo, bool changeBgMusic) {
    if (changeBgMusic) startMusic("bgmusic_gate.mp3", halfVolume);
    addBackground("gatebg.png");
    backButton_ = addPicture("btn_fallback4.png", {.at = {10, 7}});

    const std::vector<std::string> cards = numberedPictures("gatebg_", LoadingSence::objNum);
    const ListView::Options row{.direction = ListView::Direction::horizontal,
                                .size = listSize,
                                .spacing = 25,
                                .bounce = true,
                                // So that the first and the last card can stand in the centre too.
                                .padding = (listSize.x - cardSize(cards.front()).x) / 2};
    ListView* list = addNode(std::make_unique<ListView>(row), {.at = {50, 45}});
    for (const std::string& card : cards)
        addButton(card, {.scale = cardScale, .inside = list->addItem(cardSize(card))});
    list->onSelect(selectedItemEvent);
    // Items count from 1 and the list from 0. The clamp keeps a stored number on a real card: 0
    // becomes 1 and gives index 0, and 40 becomes 17 and gives index 16.
    list->centreItem(std::clamp(itemNo, 1, LoadingSence::objNum) - 1);
}

void GateSence::selectedItemEvent(int index) {
    playClick();
    settings().setInteger(savedItemKey, index + 1);
    const Game game = gameCatalogue.at(index).game;
    // The riddle library has no levels per page, so pageOfLevel would divide by zero for it. Other
    // games open on the page of the next level: with 35 riddles passed that is level 36, and (36 -
    // 1) / 35 + 1 gives page 2.
    stage().show(game == Game::riddleLibrary
                     ? routes::riddleLibrary()
                     : routes::levelSelection(game, pageOfLevel(game, finishedLevel(game) + 1)),
                 Transition::fade);
}

void GateSence::touchEnded(const Touch& touch) {
    if (backButton_->isHit(touch.point)) keyback();
}

void GateSence::keyback() {
    playClick();
    stage().show(MenuSence::createScene(), Transition::fade);
}

}  // namespace fox

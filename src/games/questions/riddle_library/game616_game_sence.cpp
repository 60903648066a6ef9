/*
 * Shows one page of riddles for the search kept in the settings. The constructor reads category,
 * word, page and row from there, asks the library and builds the controls and the list. Searching
 * and paging do not update the list on screen: they write the settings, and turnToPage() shows a
 * new screen that reads them again. So a setting must be stored before turnToPage() is called.
 */
#include "games/questions/riddle_library/game616_game_sence.h"

#include <fmt/core.h>

#include "app/gate_sence.h"

namespace fox {
namespace {

constexpr const char* categoryIndexKey = "game616_user_typeindex";
constexpr const char* categoryNameKey = "game616_user_typename";
constexpr const char* wordKey = "userInputWord_game616";
constexpr const char* pageKey = "curentPageNo_game616";
/// The row whose answer was last uncovered, counted from 1.
constexpr const char* rowKey = "userSelectItemIndex_game616";

// As an anchor it makes `at` the left end of a text, so texts of different length line up.
constexpr Vec2 leftMiddle{0, 0.5};
constexpr std::size_t longestWord = 10;
constexpr Color paper{255, 244, 220};

void turnToPage(int page) {
    playClick();
    settings().setInteger(pageKey, page);
    // The stored row belongs to the old page, so the new one starts at its top.
    settings().setInteger(rowKey, 1);
    stage().show(Game616GameSence::createScene(), Transition::fade);
}

}  // namespace

Game616GameSence::Game616GameSence()
    : categories_(library_.categories()), chosenCategory_(settings().integer(categoryIndexKey, 0)) {
    if (GameUtil::isSoundOpen) sound().stopMusic();
    // Its type id stays empty, which filters nothing. It also keeps `categories_` from being empty
    // when the library cannot be read, and addCategoryChoice() relies on that for front().
    categories_.insert(categories_.begin(), {.name = texts().text("game616_buxian")});
    // Needs the entry inserted above, because the stored index counts it.
    const RiddleLibrary::Filter filter = storedFilter();
    const int found = library_.count(filter);

    // The background's line under the empty list suggests another search, which cannot help a library that
    // cannot be read.
    if (found < 0) {
        addBackground("game616_gamebg_bare.png");
        addLabel(texts().text("game616_dabukai"),
                 {.at = {50, 60.5}, .size = 32, .scale = 0.5, .color = paper});
    } else {
        addBackground("game616_gamebg.png");
    }
    addPicture("game616_btn_bg.png", {.at = {50, 83}, .scale = {0.8, 0.42}});
    addCategoryChoice();
    addSearch();

    const Page page(settings().integer(pageKey, 1), found, PAGE_OBJ_NUM, Page::usualScope);
    addRiddles(library_.riddles(filter, page));
    addPaging(page);
}

void Game616GameSence::addCategoryChoice() {
    addLabel(texts().text("game616_search_type"), {.at = {7, 85}, .size = 35, .scale = 0.5});
    dropDown_ = addPicture("game616_search_dropdownlist.png", {.at = {31, 85}, .scale = 0.5});
    categoryLabel_ =
        addLabel(settings().text(categoryNameKey, categories_.front().name),
                 {.at = {14.3, 85}, .size = 40, .scale = 0.5, .color = black, .anchor = leftMiddle});

    // Anchored at its top edge, so it hangs down from the field. It stays hidden until
    // touchBegan() opens it.
    categoryList_ = addNode(std::make_unique<ListView>(ListView::Options{.size = {330, 200}}),
                            {.at = {31, 83.3}, .scale = 0.5, .z = 2, .anchor = {0.5, 1}, .visible = false});
    constexpr const char* itemPicture = "game616_search_typelist_item.png";
    // The items follow the order of `categories_`, so the index that onSelect() hands over fits
    // both.
    for (const RiddleLibrary::Category& category : categories_) {
        Node* item = categoryList_->addItem(Sprite(itemPicture).size());
        addButton(itemPicture, {.inside = item}, "game616_search_typelist_item_light.png");
        addLabel(
            category.name,
            {.at = {3, 50}, .size = 75, .scale = 0.5, .color = black, .anchor = leftMiddle, .inside = item});
    }
    categoryList_->centreItem(chosenCategory_);
    categoryList_->onSelect([this](int index) { chooseCategory(index); });
}

void Game616GameSence::addSearch() {
    addLabel(texts().text("game616_mimian"), {.at = {56.5, 85}, .size = 35, .scale = 0.5});
    const EditBox::Options options{.size = {330, 60},
                                   .background = "game616_search_editbox.png",
                                   .fontSize = 40,
                                   .placeholder = texts().text("game616_quanbu"),
                                   .maxCharacters = longestWord};
    searchBox_ = addNode(std::make_unique<EditBox>(options), {.at = {80, 85}, .scale = 0.5});
    // Shows the word the list was searched with, so a new search that changes only the category
    // keeps it.
    searchBox_->setText(settings().text(wordKey));
    addButton("game616_search_btn.png", {.at = {50, 80}, .scale = 0.45}, "game616_search_btn_light.png")
        ->onTap([this] { search(); });
}

void Game616GameSence::addRiddles(const std::vector<RiddleLibrary::Riddle>& riddles) {
    const ListView::Options column{.size = {470, 530}, .spacing = 3, .bounce = true};
    ListView* list = addNode(std::make_unique<ListView>(column), {.at = {50, 43}});
    for (int i = 0; i < std::ssize(riddles); ++i) addRiddle(*list, riddles[i], i + 1);
    // Rows are stored from 1 and the list counts from 0: a stored 7 centres item 6. A stored 0 or
    // less is raised to 1 and gives item 0.
    list->centreItem(std::max(settings().integer(rowKey, 1), 1) - 1);
}

void Game616GameSence::addRiddle(ListView& list, const RiddleLibrary::Riddle& riddle, int number) {
    constexpr const char* rowPicture = "game616_objbg.png";
    constexpr Scale rowScale{0.565, 0.3};
    constexpr Vec2 answerPlace{50, 16};

    // The row takes the size of the scaled picture, since the button inside is drawn at the same
    // scale.
    Node* row = list.addItem(Sprite(rowPicture).size() * rowScale.factors);
    addButton(rowPicture, {.scale = rowScale, .inside = row}, "game616_objbg_light.png");
    addLabel(riddle.title, {.at = {6, 44},
                            .size = 40,
                            .scale = 0.5,
                            .color = {115, 61, 35},
                            .box = Size{840, 300},
                            .anchor = leftMiddle,
                            .inside = row});
    // Lies hidden in the same place as the cover, whose tap swaps the two.
    Label* answer = addLabel(
        riddle.answer,
        {.at = answerPlace, .size = 40, .scale = 0.5, .color = black, .visible = false, .inside = row});
    Button* cover = addButton("game616_obj_answerbtn.png", {.at = answerPlace, .scale = 0.3, .inside = row},
                              "game616_obj_answerbtn_light.png");
    cover->onTap([cover, answer, number] {
        playClick();
        // Lets a later screen with the same page scroll back to this riddle.
        settings().setInteger(rowKey, number);
        cover->setVisible(false);
        answer->setVisible(true);
    });
}

void Game616GameSence::addPaging(const Page& page) {
    constexpr Scale buttonScale{0.3, 0.35};
    const int current = page.getCurentPageNo();

    addPicture("game616_btn_bg.png", {.at = {50, 5}, .scale = {0.8, 0.3}});
    addButton("game616_btn_back.png", {.at = {12, 5}, .scale = buttonScale})->onTap([this] { keyback(); });
    Button* previous = addButton("game616_btn_prevpage.png", {.at = {33, 5}, .scale = buttonScale});
    addLabel(fmt::format("{} {} / {} {}", texts().text("game616_di"), current, page.getPageCount(),
                         texts().text("game616_ye")),
             {.at = {60, 5}, .size = 44, .scale = 0.5});
    Button* next = addButton("game616_btn_nextpage.png", {.at = {88, 5}, .scale = buttonScale});

    previous->setEnabled(current != Page::getFirst());
    // Holds a copy of the page, because the one referred to is a local of the constructor.
    previous->onTap([page] { turnToPage(page.getPrev()); });
    // The second test is for a last page of 0, which a current page of 1 would not equal.
    next->setEnabled(current != page.getLast() && page.getLast() != 0);
    next->onTap([page] { turnToPage(page.getNext()); });
}

RiddleLibrary::Filter Game616GameSence::storedFilter() const {
    // An index outside the list counts as all categories, just like the first entry.
    const bool isKnown = chosenCategory_ >= 0 && chosenCategory_ < std::ssize(categories_);
    return {isKnown ? categories_[chosenCategory_].typeId : "", settings().text(wordKey)};
}

void Game616GameSence::touchBegan(const Touch& touch) {
    if (!dropDown_->isHit(touch.point)) return;
    playClick();
    categoryList_->setVisible(!categoryList_->isVisible());
}

// Changes only this screen. Until search() stores the choice, turning a page goes back to the
// stored category.
void Game616GameSence::chooseCategory(int index) {
    playClick();
    chosenCategory_ = index;
    categoryLabel_->setText(categories_[index].name);
    categoryList_->setVisible(false);
}

void Game616GameSence::search() {
    settings().setInteger(categoryIndexKey, chosenCategory_);
    settings().setText(categoryNameKey, categoryLabel_->text());
    settings().setText(wordKey, searchBox_->text());
    // The old page number may not exist among the new results.
    turnToPage(Page::getFirst());
}

void Game616GameSence::keyback() {
    playClick();
    GateSence::showAtSavedItem(Transition::flip);
}

}  // namespace fox

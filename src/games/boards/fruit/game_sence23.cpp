/*
 * Shows a `FruitBoard` and turns drags into chains on it. A banner opens the level, then a
 * tutorial picture on the first levels, and only `startPlay` lays out the fruits and lets the
 * clock run. While a finger drags, the bubbles copy the board's chain; `boon` releases the chain,
 * removes the cleared fruits and lets the refill fall. `fruits_` is keyed by cell and has to match
 * the board again after each refill, since touches are looked up there and passed on as cells.
 */
#include "games/boards/fruit/game_sence23.h"

#include <fmt/core.h>

#include <utility>

#include "games/common/grid.h"

namespace fox {
namespace {

const TimedFrame frame{.seconds = 180,
                       .background = "game23_gamebg.png",
                       .topBarAt = {50, 86},
                       .barY = 89,
                       .levelAt = Vec2{20, 82},
                       .counterIconScale = {0.6, 0.7},
                       .counterTextSize = 18,
                       .backAt = {90, 72},
                       .z = 3};

// In percent of the window.
constexpr Grid cells{.columns = FruitBoard::columns, .first = {12.5, 7.5}, .step = {12.5, 7.5}};
// Above the top row, whose centres lie at 7.5 + 7 * 7.5 = 60, so that new fruits drop in from over
// the board.
constexpr float newFruitY = 65;
constexpr float bannerY = 45;
constexpr Vec2 praiseAt{50, 35};
constexpr Vec2 passAt{50, 60};

constexpr double cellScale = 0.905;
// The same for each fall, whatever its length, so all fruits of a refill land together.
constexpr Duration fallTime = 0.7s;
/// The pass is announced by the picture before the first praise.
constexpr int passPicture = 0;

}  // namespace

GameSence23::GameSence23(int level) : DragSence(Game::fruit, level, frame), board_(level) {
    addCounter("game_target.png", {50, 82}, board_.target());
    scoreLabel_ = addCounter("game_money.png", {80, 82}, board_.score());
    gateInfoRun();
}

// Cells count from 1 and the grid from 0: cell 9, the second of the second row, lies at 25, 15
// percent.
Vec2 GameSence23::centreOf(int cell) {
    return fromPercent(cells.at(cell - 1));
}

Node* GameSence23::genGateInfoPic(const std::string& digitPrefix) {
    constexpr Vec2 leftMiddle{0, 0.5};
    Node* banner = addPicture("game23_gateinfo_di.png", {.at = {140, bannerY}, .anchor = leftMiddle});
    // Raised before each use, so for level 12 the digits stand at 100 and 200 and the closing
    // picture at 300.
    int pieces = 0;
    const auto append = [&](const std::string& picture) {
        addPicture(picture, {.at = {100 * ++pieces, 50}, .anchor = leftMiddle, .inside = banner});
    };
    for (const char digit : std::to_string(id())) append(digitPrefix + digit + ".png");
    append("game23_gateinfo_guan.png");
    return banner;
}

void GameSence23::gateInfoRun() {
    Node* banner = genGateInfoPic("game23_num_");
    banner->run(sequence(moveTo(1.3s, fromPercent({35, bannerY})), scaleAndBack(0.8s, 1.2F),
                         moveTo(1.1s, fromPercent({-40, bannerY})),
                         call([this, banner] { gateInfoRunCallBack(banner); })));
}

// Tutorial levels wait here for a tap on the picture; the others start at once.
void GameSence23::gateInfoRunCallBack(Node* banner) {
    banner->remove();
    if (id() > lastFruitTutorial) {
        startPlay();
        return;
    }
    tutorial_ = addPicture(fmt::format("game23_tishi_{}.png", id()), {.at = {50, 40}, .scale = 0.75});
    phase_ = Phase::tutorial;
}

void GameSence23::startPlay() {
    playEffect("ef_ready_go.mp3");
    addItem();
    phase_ = Phase::playing;
}

void GameSence23::addItem() {
    for (int cell = 1; cell <= FruitBoard::cellCount; ++cell) {
        addPicture("game23_item_bg.png", {.at = atPoint(centreOf(cell)), .scale = cellScale, .tag = cell});
        addFruit(cell, centreOf(cell));
    }
}

void GameSence23::addFruit(int cell, Vec2 point) {
    fruits_[cell] = addNode(Game23Fruit::createtFruit(*board_.fruitAt(cell)),
                            {.at = atPoint(point), .scale = cellScale, .tag = cell});
}

// Holds the clock back during the banner and the tutorial.
void GameSence23::secondPassed() {
    if (phase_ == Phase::playing) DragSence::secondPassed();
}

void GameSence23::touchBegan(const Touch& touch) {
    // While one finger draws a chain, the others reach nothing, not even the back button.
    if (!isDragging()) DragSence::touchBegan(touch);
}

// Returns whether a chain has begun. The tap that closes the tutorial starts the game but no
// chain, and once the target is reached no new chain begins. Before `startPlay` there are no
// fruits, so a touch finds no cell.
bool GameSence23::dragBegan(Vec2 point) {
    if (phase_ == Phase::tutorial && tutorial_->holds(point)) {
        playClick();
        std::exchange(tutorial_, nullptr)->remove();
        startPlay();
        return false;
    }
    const std::optional<int> cell = cellOfFruitAt(point);
    if (!cell || board_.isTargetReached()) return false;
    board_.beginChain(*cell);
    addQiPao(*cell);
    return true;
}

void GameSence23::dragMoved(Vec2 point) {
    const std::optional<int> cell = cellOfFruitAt(point);
    // Between fruits the chain stays as it is.
    if (!cell) return;
    switch (board_.dragTo(*cell)) {
        case FruitBoard::Step::none: break;
        case FruitBoard::Step::linked: addQiPao(*cell); break;
        case FruitBoard::Step::backedUp:
            playEffect("ef_unselected.mp3");
            removeNewestQiPao();
            break;
        // A closed loop clears at once, without waiting for the finger to lift.
        case FruitBoard::Step::closedLoop:
            letGo();
            boon();
            break;
    }
}

// Drops the chain without clearing or scoring it.
void GameSence23::dragCancelled() {
    board_.dropChain();
    removeAllQiPao();
}

// Tests the pictures where they are now, but answers with the cell they belong to. A fruit still
// falling can thus be linked, and counts as lying in the cell it falls to.
std::optional<int> GameSence23::cellOfFruitAt(Vec2 point) const {
    for (const auto& [cell, fruit] : fruits_) {
        if (fruit->holds(point)) return cell;
    }
    return std::nullopt;
}

// Called once for each new link, which keeps `bubbles_` in step with the chain. The inverse scale
// cancels that of the fruit around it.
void GameSence23::addQiPao(int cell) {
    playEffect("ef_selected.mp3");
    // Inside the fruit, so that it stays on one that is still falling.
    bubbles_.push_back(
        addPicture("game23_qipao.png", {.scale = 1 / cellScale, .tag = cell, .inside = fruits_.at(cell)}));
}

void GameSence23::removeNewestQiPao() {
    bubbles_.back()->remove();
    bubbles_.pop_back();
}

void GameSence23::removeAllQiPao() {
    while (!bubbles_.empty()) removeNewestQiPao();
}

// The bubbles go first, since they sit inside fruits that the clearing is about to remove. A chain
// of one link gives no clearing, so it loses only its bubble.
void GameSence23::boon() {
    removeAllQiPao();
    if (const auto clearing = board_.releaseChain()) {
        playEffect("ef_xiaochu.mp3");
        deleteSelectQiPaoAndFruit(*clearing);
        addNewFruit();
    }
}

void GameSence23::deleteSelectQiPaoAndFruit(const FruitBoard::Clearing& clearing) {
    for (const int cell : clearing.cells) {
        // Taken out of the map, so that no touch finds it and the refill can use the key again.
        // The effect plays at the fruit's present position, which may be short of its cell.
        Node* fruit = fruits_.extract(cell).mapped();
        runAnimOnce("eff4_", 7, 0.15s, {.at = atPoint(fruit->position()), .z = 3});
        fruit->remove();
    }
    // The picture is chosen by the points of one fruit: five fruits with doubling give 2 * 10 * 2
    // = 40.
    const std::string points = fmt::format("game23_point_add_{}.png", clearing.pointsPerFruit);
    const Vec2 belowScore = scoreLabel_->position() - fromDesign({0, 10});
    // Must run before the refill, while the board's gaps are still the cells just cleared.
    for (int cell = 1; cell <= FruitBoard::cellCount; ++cell) {
        if (!board_.fruitAt(cell))
            playPointAnimam(points, {.from = centreOf(cell), .to = belowScore, .scale = 0.4, .z = 3}, {});
    }
    if (clearing.praise > 0) playTiShiAnimam(praiseAt, clearing.praise);
    scoreLabel_->setText(board_.score());
    if (board_.isTargetReached()) {
        playTiShiAnimam(passAt, passPicture);
        playEffect("ef_pass.mp3");
        win();
    }
}

void GameSence23::playTiShiAnimam(Vec2 at, int praise) {
    moveUpAndRemovSelf(fmt::format("game23_xiaochu_tishi_{}.png", praise),
                       {.at = at, .scale = 0.7, .z = 2, .tag = praise});
}

// Keeps the board's order of falls, in which each target key is free by the time it is filled. A
// picture that falls moves to its new key; a new one starts above the board in the same column.
void GameSence23::addNewFruit() {
    for (const auto& [from, cell] : board_.addNewFruit()) {
        const Vec2 centre = centreOf(cell);
        if (from) {
            fruits_[cell] = fruits_.extract(*from).mapped();
        } else {
            addFruit(cell, {centre.x, fromPercent({0, newFruitY}).y});
        }
        Node* fruit = fruits_.at(cell);
        fruit->setTag(cell);
        fruit->stopActions();  // It may still be falling to its last cell.
        fruit->run(moveTo(fallTime, centre));
    }
}

}  // namespace fox

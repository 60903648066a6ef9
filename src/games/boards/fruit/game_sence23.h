#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/boards/fruit/fruit_board.h"
#include "games/boards/fruit/game23_fruit.h"
#include "games/common/drag_sence.h"

namespace fox {

/// The fruit game: drag through neighbouring fruits of one type to clear them, and reach the target in time.
class GameSence23 : public DragSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence23>(level); }
    explicit GameSence23(int level);

    /// In scene units.
    static Vec2 centreOf(int cell);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { intro, tutorial, playing };

    bool dragBegan(Vec2 point) override;
    void dragMoved(Vec2 point) override;
    void dragEnded() override { boon(); }
    void dragCancelled() override;
    void secondPassed() override;

    Node* genGateInfoPic(const std::string& digitPrefix);
    void gateInfoRun();
    void gateInfoRunCallBack(Node* banner);
    void startPlay();
    void addItem();
    void addFruit(int cell, Vec2 point);

    std::optional<int> cellOfFruitAt(Vec2 point) const;
    void addQiPao(int cell);
    void removeNewestQiPao();
    void removeAllQiPao();
    /// Releases the chain.
    void boon();

    void deleteSelectQiPaoAndFruit(const FruitBoard::Clearing& clearing);
    void playTiShiAnimam(Vec2 at, int praise);
    void addNewFruit();

    FruitBoard board_;
    Phase phase_ = Phase::intro;
    std::map<int, Game23Fruit*> fruits_;  ///< By cell.
    std::vector<Node*> bubbles_;          ///< One for each link, oldest first.
    Label* scoreLabel_ = nullptr;
    Node* tutorial_ = nullptr;
};

}  // namespace fox

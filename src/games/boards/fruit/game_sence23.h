#pragma once

#include <map>
#include <optional>
#include <vector>

#include "games/boards/fruit/fruit_board.h"
#include "games/boards/fruit/game23_fruit.h"
#include "games/common/timed_sence.h"

namespace fox {

/// The fruit game: drag through neighbouring fruits of one type to clear them, and reach the target in time.
class GameSence23 : public TimedSence {
public:
    static ScreenPtr createScene(int level);
    explicit GameSence23(int level);

    /// In scene units.
    static Vec2 centreOf(int cell);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    enum class Phase { intro, tutorial, playing };

    void playTouchBegan(const Touch& touch) override;
    void secondPassed() override;

    Node* genGateInfoPic(const std::string& digitPrefix);
    void gateInfoRun();
    void gateInfoRunCallBack(Node* banner);
    void startPlay();
    void addItem();
    void addFruit(int cell, Vec2 point);

    /// Whether `finger` is drawing a chain that can still count.
    bool buildsChain(int finger) const;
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
    /// The finger that began the chain, while there is one.
    int finger_ = 0;
    std::map<int, Game23Fruit*> fruits_;  ///< By cell.
    std::vector<Node*> bubbles_;          ///< One for each link, oldest first.
    Label* scoreLabel_ = nullptr;
    Node* tutorial_ = nullptr;
};

}  // namespace fox

#pragma once

#include "games/maps/eater/game4_actors.h"
#include "games/maps/map_sence.h"

namespace fox {

/// The eater: a fish follows the finger, eats what is no larger than itself and grows, until it has the
/// points that the level's map asks for.
class GameSence4 final : public MapSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence4>(level); }
    explicit GameSence4(int level);

    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void loadTmxObjs(const std::vector<TileMap::Tile>& tiles,
                     const std::vector<TileMap::Object>& objects) override;
    void addHero(Vec2 corner);
    void addEnemy(int type, Vec2 corner);
    void addEat();

    void playTouchBegan(const Touch& touch) override { touchMoved(touch); }
    void secondPassed() override;
    void contactBegan(b2Contact& contact) override;
    void meet(Game4Enemy& enemy);
    void take(Game4Eat& pickup);
    void update4Physics() override;
    /// Whether `actor` is in the map or just outside it.
    bool isLive(const Actor& actor) const;
    /// Where an enemy that has left the map comes back.
    Vec2 getNewPositio(Side side) const;
    void score(const Game4Enemy& enemy);
    void heroUpdate();
    /// Shows in the top bar, with a burst, the fish that the hero can eat from this level on.
    void updateTop(int level);

    void showOverHero(const std::string& picture, float scale);
    /// A picture that drifts `rise` design pixels upwards and fades.
    void runDieAnim(const std::string& picture, Vec2 point, float scale, float rise);

    int goal_ = 0;
    int pickupClock_ = 0;
    Game4Hero* hero_ = nullptr;  ///< Null if the map was unusable.
    std::vector<Game4Enemy*> enemies_;
    std::vector<Game4Eat*> pickups_;
};

}  // namespace fox

#pragma once

#include "games/maps/map_sence.h"
#include "games/maps/platformer/game1_actors.h"

namespace fox {

/// The platformer: four buttons take the fox up three screens, past enemies and through walls, to the exit.
class GameSence1 final : public MapSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence1>(level); }
    explicit GameSence1(int level);

    void touchEnded(const Touch& touch) override;

private:
    Node* addControl(const std::string& name, float percentAcross);

    // `corner` is the lower left one of a cell or an object, in design pixels.
    void loadTmxObjs(const std::vector<TileMap::Tile>& tiles,
                     const std::vector<TileMap::Object>& objects) override;
    void addRoad(const std::string& picture, Vec2 corner, int kind);
    void addExit(Vec2 corner);
    void addHero(Vec2 corner);
    void addEnemy(int tileId, Vec2 corner);
    void addMoveRoad(Vec2 corner, const std::string& name, int steps);

    void playTouchBegan(const Touch& touch) override;
    void heroFire();
    void enemyFire(Game1Enemy& enemy);

    void contactBegan(b2Contact& contact) override;
    void heroMeets(b2Fixture* other, b2Contact& contact);
    void heroBulletMeets(b2Fixture* other);
    bool isButtedFromBelow(const b2Body& wall, b2Contact& contact) const;

    void update4Physics() override;
    void updateHeroBullet();
    void breakWalls();

    Node* leftButton_;
    Node* rightButton_;
    Node* jumpButton_;
    Node* fireButton_;

    Game1Hero* hero_ = nullptr;
    b2Body* heroBullet_ = nullptr;
    bool heroBulletDone_ = false;
    std::vector<b2Body*> buttedWalls_;
    std::vector<Game1Enemy*> enemies_;
    std::vector<Game1EnemyButtle*> enemyBullets_;
    std::vector<Game1MoveRoad*> moveRoads_;
};

}  // namespace fox

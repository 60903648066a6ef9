/*
 * Declares the screen on which a player picks a level of one game, and one alias per game through
 * which the screen is created. Layout, pictures and sounds are read from a LevelSelectionLook,
 * while a Page holds the paging numbers. A finger's starting x is stored when it goes down and
 * stays available for when it is lifted.
 */
#pragma once

#include <map>

#include "app/sence.h"
#include "levels/level_selection_table.h"
#include "levels/page.h"

namespace fox {

/// One page of a game's levels. A page turn replaces the screen by another.
class LevelSelection : public Sence {
public:
    LevelSelection(Game game, int curentPageNo, bool changeBgMusic);

    Game game() const { return look_.game; }
    int curentPageNo() const { return page_.getCurentPageNo(); }

    // Starting points are kept by finger, so that two fingers down at once do not overwrite each
    // other.
    void touchBegan(const Touch& touch) override { touchStartX_[touch.finger] = touch.point.x; }
    void touchEnded(const Touch& touch) override;

private:
    void keyback() override;
    void initCurrentPageObj();
    void addSpriteIcon(Vec2 slot, int level);
    void addDirectionIcon();
    void addPageIcon(const LevelSelectionLook::Dots& dots);
    std::string iconPicture(int level) const;
    bool hasPagingButtons() const { return look_.variant == LevelSelectionLook::Variant::buttons; }
    // The level after the last finished one is open too: with `finished_` at 4, level 5 is open
    // and level 6 is not.
    bool isOpen(int level) const { return level <= finished_ + 1; }

    void tap(Vec2 point);
    void turnTo(int page);
    void refuse() const { playEffect("ef_wrong.mp3", look_.effectsObey); }

    // A reference, so the look must outlive the screen; those from levelSelectionLookOf() do, as
    // their table is static. It is declared before `page_` and so is initialised first.
    const LevelSelectionLook& look_;
    Page page_;
    int finished_;
    std::map<int, float> touchStartX_;  ///< By finger.
    Node* backButton_ = nullptr;
    Node* previousButton_ = nullptr;
    Node* nextButton_ = nullptr;
    std::vector<Node*> icons_;  ///< Each is tagged with its level.
};

// Binds the game at compile time: Game612GateSence::createScene(3) builds a LevelSelection for
// Game::fourChoice on page 3, with `changeBgMusic` true.
template <Game which>
struct GameGateSence {
    static ScreenPtr createScene(int page, bool changeBgMusic = true) {
        return std::make_unique<LevelSelection>(which, page, changeBgMusic);
    }
};

using Game612GateSence = GameGateSence<Game::fourChoice>;
using Game600GateSence = GameGateSence<Game::yesNo>;
using Game598GateSence = GameGateSence<Game::riddles>;
using Game599GateSence = GameGateSence<Game::memory>;
using Game601GateSence = GameGateSence<Game::pictureWords>;
using Game602GateSence = GameGateSence<Game::songs>;
using Game55GateSence = GameGateSence<Game::idiomBoard>;
using Game596GateSence = GameGateSence<Game::pictureIdioms>;
using Game31GateSence = GameGateSence<Game::lights>;
using Game34GateSence = GameGateSence<Game::cars>;
using Game14GateSence = GameGateSence<Game::pictureSwap>;
using Game35GateSence = GameGateSence<Game::balls>;
using Game23GateSence = GameGateSence<Game::fruit>;
using Game4GateSence = GameGateSence<Game::eater>;
using Game1GateSence = GameGateSence<Game::platformer>;
using Game33GateSence = GameGateSence<Game::rotation>;

}  // namespace fox

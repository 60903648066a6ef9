#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/common/play_sence.h"
#include "games/common/result_dialog.h"

namespace fox {

class PhysicsWorld;

/// One game's values for the timed frame. Places are in percent of the window.
struct TimedFrame {
    /// What the number beside the level shows.
    enum class Counter { none, seconds, moves };

    int seconds = 600;
    /// Stands on the window's lower edge. Empty where the game adds its own.
    std::string background;
    std::string topBar = "game_top.png";
    Vec2 topBarAt{50, 91};
    Scale topBarScale;
    /// The name and rule above the bar, for a game whose play would cover them in the background.
    std::string heading;
    float barY = 93;  ///< The bar's frame lies a little lower.
    std::optional<Vec2> levelAt;
    Counter counter = Counter::none;
    Vec2 counterAt;
    Scale counterIconScale = 0.7;  ///< Of every counter, the level's too.
    float counterTextSize = 22;
    Vec2 backAt;
    std::optional<Vec2> retryAt;  ///< A retry button during play.
    int z = 0;
    float resultBannerY = 45;
    float resultButtonsY = 38;
};

/// The frame of the puzzles and action games: music, top bar, countdown, back button, the saving of a pass
/// and the result dialog. A game decides its level with `win` or `lose`; the dialog follows on the next
/// one-second tick.
class TimedSence : public PlaySence {
public:
    enum class State { playing, lost, won };

    State state() const { return state_; }
    /// Whether the result dialog shows.
    bool isOver() const { return result_.isShown(); }

    void touchBegan(const Touch& touch) override;

protected:
    TimedSence(Game game, int level, const TimedFrame& frame);

    /// A touch that begins on none of the frame's buttons, while no dialog shows.
    virtual void playTouchBegan(const Touch& touch) = 0;
    /// Called every second while the level is undecided. Counts the clock down unless overridden.
    virtual void secondPassed();
    /// Decides the level when the clock has reached 0.
    virtual void timeIsUp() { lose(); }

    void win() { state_ = State::won; }
    void lose() { state_ = State::lost; }
    /// Adds one to the moves that the counter shows.
    void countMove() { counter_->setText(++moves_); }
    /// Steps `physics` by `interval` on every `interval` until the result dialog shows, each time followed by
    /// `afterStep`. Where a step takes longer than a frame, its bodies are drawn on their way between the
    /// last two steps, so that they move alike on every frame.
    void runPhysics(PhysicsWorld& physics, Duration interval, std::function<void()> afterStep = {});
    /// Adds an icon with a number on it to the frame, as for the level.
    Label* addCounter(const std::string& icon, Vec2 at, int value);

    /// The seconds left on the clock.
    int remaining() const { return remaining_; }
    Sprite& topBar() const { return *topBar_; }
    ProgressBar& bar() const { return *bar_; }

private:
    void tick();
    void showResult(bool passed);

    TimedFrame frame_;
    State state_ = State::playing;
    int remaining_;
    int moves_ = 0;
    Sprite* topBar_ = nullptr;
    ProgressBar* bar_ = nullptr;
    Label* counter_ = nullptr;
    Node* backButton_ = nullptr;
    Node* retryButton_ = nullptr;
    ResultDialog result_;
};

}  // namespace fox

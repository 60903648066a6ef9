#pragma once

#include <map>
#include <memory>

#include "engine/scene/screen.h"
#include "engine/scene/transition.h"

namespace fox {

class EditBox;
class Widget;

/// Holds the running screen, changes it between frames, and hands it time and input.
class Stage {
public:
    static constexpr Duration transitionLength = 1s;

    explicit Stage(Size size) : size_(size) {}
    ~Stage();

    Size size() const { return size_; }
    /// Null before the first frame.
    Screen* screen() const { return screen_.get(); }
    /// Stops the running screen now and shows `next` from the next frame on.
    void show(ScreenPtr next, Transition transition = Transition::none);
    /// The transition that is under way or about to begin. Input is dropped meanwhile.
    Transition transition() const { return transition_; }
    bool isChangePending() const { return next_ != nullptr; }

    void advance(Duration time);
    void draw(Canvas& canvas);

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(int finger);
    void cancelTouches();
    void keyReleased(int keyCode);

    /// The box that typing goes to, if any.
    std::shared_ptr<EditBox> editing() const { return editing_.lock(); }
    void beginEditing(const std::shared_ptr<EditBox>& box);
    void endEditing();

private:
    /// A touch that has begun, and who took it.
    struct Hold {
        Vec2 point;
        bool byScreen = false;
        std::weak_ptr<Widget> widget;
    };

    bool takesInput() const { return screen_ && !next_ && transition_ == Transition::none; }
    void changeScreen();
    void endTransition();

    Size size_;
    ScreenPtr screen_;
    ScreenPtr next_;
    ScreenPtr leaving_;
    Transition transition_ = Transition::none;
    Duration transitionElapsed_;
    bool leavingCaptured_ = false;
    std::map<int, Hold> holds_;
    std::weak_ptr<EditBox> editing_;
};

}  // namespace fox

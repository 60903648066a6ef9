#pragma once

#include <optional>

#include "games/common/timed_sence.h"

namespace fox {

/// A timed game that is played by dragging. One finger at a time holds the board, and the drag hears nothing
/// more once the result dialog shows.
class DragSence : public TimedSence {
public:
    void touchMoved(const Touch& touch) final;
    void touchEnded(const Touch& touch) final;
    void touchCancelled(const Touch& touch) final;

protected:
    using TimedSence::TimedSence;

    /// Returns whether the finger has taken hold of anything. If not, the rest of its touch is ignored.
    virtual bool dragBegan(Vec2 point) = 0;
    virtual void dragMoved(Vec2 point) = 0;
    virtual void dragEnded() {}
    virtual void dragCancelled() { dragEnded(); }

    bool isDragging() const { return finger_ && !isOver(); }
    /// Forgets the finger while it is still down.
    void letGo() { finger_.reset(); }

private:
    void playTouchBegan(const Touch& touch) final;
    bool isOfDrag(const Touch& touch) const { return isDragging() && finger_ == touch.finger; }

    std::optional<int> finger_;
};

}  // namespace fox

/*
 * Reduces touches to one drag: the finger that takes hold is remembered, and moves, ends and
 * cancels of other fingers are dropped.
 */
#include "games/common/drag_sence.h"

namespace fox {

void DragSence::playTouchBegan(const Touch& touch) {
    if (!isDragging() && dragBegan(touch.point)) finger_ = touch.finger;
}

void DragSence::touchMoved(const Touch& touch) {
    if (isOfDrag(touch)) dragMoved(touch.point);
}

void DragSence::touchEnded(const Touch& touch) {
    if (!isOfDrag(touch)) return;
    // Forgetting the finger first means that isDragging() is already false inside dragEnded().
    letGo();
    dragEnded();
}

void DragSence::touchCancelled(const Touch& touch) {
    if (!isOfDrag(touch)) return;
    letGo();
    dragCancelled();
}

}  // namespace fox

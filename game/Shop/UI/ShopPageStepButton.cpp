/*
 * Steps the snapping list by one index per click, or does nothing once the list is gone.
 */
#include "game/Shop/UI/ShopPageStepButton.h"

#include "game/Snap/ScrollSnap.h"

namespace game {

void ShopPageStepButton::OnClick() {
    ScrollSnap* snap = _scrollSnap.Get();
    if (!snap) return;
    if (_direction == Direction::Next)
        snap->MoveToNextIndex();
    else
        snap->MoveToPreviousIndex();
}

}  // namespace game

/*
 * Connects the tab buttons with the one snapping list they share. Start and clicks both go through
 * SetTabStatus, which switches the buttons before it hands over the pages.
 */
#include "game/Shop/UI/ShopTabPagesInitializer.h"

#include "game/Shop/UI/ShopTabButton.h"
#include "game/Shop/UI/ShopTabPage.h"
#include "game/Snap/ScrollSnap.h"

#include "engine/camera/FollowCamera.h"

namespace game {

void ShopTabPagesInitializer::Start() {
    for (const auto& handle : shopTabButtons) {
        ShopTabButton* button = handle.Get();
        if (!button) continue;
        _clicks.push_back(button->OnClick().Subscribe(
            engine::Delegate<void(ShopTabButton&)>::Bind<&ShopTabPagesInitializer::OnTabClicked>(*this)));
        // Has to come before the first activation below, which would otherwise find no camera to
        // move.
        if (engine::FollowCamera* camera = _virtualCamera.Get()) button->Setup(*camera);
    }
    if (!shopTabButtons.empty() && shopTabButtons.front()) SetTabStatus(*shopTabButtons.front(), true);
}

void ShopTabPagesInitializer::SetTabStatus(ShopTabButton& button, bool active) {
    button.SetStatus(active);
    for (const auto& other : shopTabButtons)
        if (other && other.Get() != &button) other->SetStatus(false);
    if (!active) return;
    ScrollSnap* snap = _scrollSnap.Get();
    ShopTabPage* page = button.ShopTabPage();
    if (!snap || !page) return;
    snap->SetSnapItems(page->Pages());
    // Setting the kept index again clamps it: index 4 becomes 2 when the new tab has 3 pages.
    snap->MoveToIndex(snap->SnappedIndex());
}

}  // namespace game

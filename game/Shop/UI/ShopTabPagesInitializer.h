#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class FollowCamera;
}

namespace game {

class ScrollSnap;
class ShopTabButton;

// Wires the shop's tab buttons at start and activates the first tab; a click on a tab button
// activates that tab. Activating a tab deactivates every other one and gives the snapping list
// the tab's pages, eased back onto the kept index (clamped to the new list), so that a shorter
// tab never shows the empty place of a page it lacks.
class ShopTabPagesInitializer final : public engine::Component {
public:
    ShopTabPagesInitializer(std::vector<engine::Handle<ShopTabButton>> shopTabButtons,
                            engine::Handle<engine::FollowCamera> virtualCamera, engine::Handle<ScrollSnap> scrollSnap)
        : shopTabButtons(std::move(shopTabButtons)), _virtualCamera(virtualCamera), _scrollSnap(scrollSnap) {}

    void Start() override;
    void SetTabStatus(ShopTabButton& button, bool active);

private:
    void OnTabClicked(ShopTabButton& button) { SetTabStatus(button, true); }

    std::vector<engine::Handle<ShopTabButton>> shopTabButtons;
    engine::Handle<engine::FollowCamera> _virtualCamera;
    engine::Handle<ScrollSnap> _scrollSnap;
    std::vector<engine::Subscription> _clicks;  // one per tab button, from start on
};

}  // namespace game

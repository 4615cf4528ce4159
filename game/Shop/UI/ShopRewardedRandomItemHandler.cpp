/*
 * Passes its tab's item type and cells to the shop controller on a click, or does nothing once the
 * controller is gone.
 */
#include "game/Shop/UI/ShopRewardedRandomItemHandler.h"

#include "game/Shop/UI/ShopUIManager.h"

namespace game {

void ShopRewardedRandomItemHandler::OnRewardedRandomItemButtonClicked() {
    if (ShopUIManager* shop = _settings.shopUIManager.Get())
        shop->GetRandomItem(_settings.itemType, _settings.shopItemUIs);
}

}  // namespace game

/*
 * Closes the shop on a click; without a manager nothing happens.
 */
#include "game/Shop/UI/ShopCloseButton.h"

#include "game/Shop/UI/ShopUIManager.h"

namespace game {

void ShopCloseButton::OnClick() {
    if (ShopUIManager* shop = _shopUIManager.Get()) shop->CloseShop();
}

}  // namespace game

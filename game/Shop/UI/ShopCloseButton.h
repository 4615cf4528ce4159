/*
 * Declares a button that keeps the shop manager as a handle, resolved at each click rather than
 * once at construction.
 */
#pragma once

#include "game/UI/BaseButton.h"

#include "engine/scene/Handle.h"

namespace game {

class ShopUIManager;

// The shop's close button: ShopUIManager::CloseShop.
class ShopCloseButton final : public BaseButton {
public:
    explicit ShopCloseButton(engine::Handle<ShopUIManager> shopUIManager) : _shopUIManager(shopUIManager) {}
    void OnClick() override;

private:
    engine::Handle<ShopUIManager> _shopUIManager;
};

}  // namespace game

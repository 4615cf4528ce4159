#pragma once

#include "game/SharedTypes/ItemType.h"
#include "game/UI/BaseButton.h"

#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class ShopItemUI;
class ShopUIManager;

// A random-item button, bound to one tab's cells and item type: one rewarded advertisement for
// a random locked ticket-priced item among them (ShopUIManager::GetRandomItem).
class ShopRewardedRandomItemHandler final : public BaseButton {
public:
    struct Settings {
        std::vector<engine::Handle<ShopItemUI>> shopItemUIs;
        engine::Handle<ShopUIManager> shopUIManager;
        ItemType itemType = ItemType::BallSkin;
    };

    explicit ShopRewardedRandomItemHandler(Settings settings) : _settings(std::move(settings)) {}
    void OnClick() override { OnRewardedRandomItemButtonClicked(); }
    void OnRewardedRandomItemButtonClicked();

private:
    Settings _settings;
};

}  // namespace game

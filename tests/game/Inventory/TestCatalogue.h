/*
 * Builds an item catalogue for tests through chained calls, each adding one item at the end, so
 * call order is catalogue order. An item's id also serves as its name and display name, and its
 * price is in the one ticket currency. Items point to that currency and their templates to this
 * object, so the catalogue must stay in place and outlive them.
 */
#pragma once

#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"

#include "engine/scene/Prefab.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game::testing {

// A small catalogue built in code. Each item's template builds an empty object named after the
// item; buildHook, when set, runs inside every build (to count or dress the copies).
class TestCatalogue {
public:
    using BuildHook = std::function<void(const std::string& id, engine::GameObject&)>;

    InventoryItemsContainerSO items;
    CurrencyDataSO ticket{"1", "Ticket"};
    BuildHook buildHook;

    TestCatalogue& Ball(std::string id, bool isDefault = false, int32_t price = 100) {
        items.Items.push_back(
            std::make_unique<BallSkinItemSO>(Settings(id, ItemType::BallSkin, isDefault, price), Template(id)));
        return *this;
    }
    TestCatalogue& Character(std::string id, bool isDefault = false, int32_t price = 100) {
        items.Items.push_back(std::make_unique<CharacterSkinItemSO>(
            Settings(id, ItemType::CharacterSkin, isDefault, price), Template(id)));
        return *this;
    }
    // Unlocked by `ads` rewarded advertisements.
    TestCatalogue& AdBall(std::string id, int32_t ads) {
        // Price 0 and never a default: the item is obtained by watching advertisements.
        InventoryItemSO::Settings settings = Settings(id, ItemType::BallSkin, false, 0);
        settings.purchaseType = PurchaseType::RewardedAd;
        settings.requiredRewardCount = ads;
        items.Items.push_back(std::make_unique<BallSkinItemSO>(std::move(settings), Template(id)));
        return *this;
    }

    // Returns null for an unknown id. The pointer stays valid when more items are added, because
    // the list holds owning pointers and the items themselves do not move.
    const InventoryItemSO* Item(const std::string& id) const {
        for (const auto& item : items.Items)
            if (item->ItemId() == id) return item.get();
        return nullptr;
    }

private:
    InventoryItemSO::Settings Settings(const std::string& id, ItemType type, bool isDefault, int32_t price) {
        InventoryItemSO::Settings settings;
        settings.name = id;
        settings.displayName = id;
        settings.itemType = type;
        settings.isDefault = isDefault;
        settings.cost = {&ticket, price};
        return settings;
    }
    engine::Prefab Template(const std::string& id) {
        // The hook is looked up at each build, so it can be set or replaced after the items were
        // added.
        return {id, [this, id](engine::GameObject& object) {
                    if (buildHook) buildHook(id, object);
                }};
    }
};

}  // namespace game::testing

#pragma once

#include "game/Inventory/ItemIcon.h"
#include "game/Inventory/PurchaseType.h"
#include "game/SharedTypes/CostData.h"
#include "game/SharedTypes/ItemType.h"

#include <cstdint>
#include <string>

namespace game {

// The data asset of one item of the catalogue. Its id is the asset's name, compared exactly
// wherever an item is named (save record, events, queries). Items live as long as their
// catalogue; the queries answer pointers to them.
class InventoryItemSO {
public:
    struct Settings {
        std::string name;  // the asset's name: the item id
        std::string displayName;
        ItemIcon icon{};
        ItemType itemType = ItemType::BallSkin;
        bool isDefault = false;  // the default of its type at a first start
        PurchaseType purchaseType = PurchaseType::Currency;
        CostData cost{};                  // the ticket price, for Currency
        int32_t requiredRewardCount = 1;  // advertisements that unlock it, for RewardedAd
    };

    explicit InventoryItemSO(Settings settings);
    virtual ~InventoryItemSO() = default;
    InventoryItemSO(const InventoryItemSO&) = delete;
    InventoryItemSO& operator=(const InventoryItemSO&) = delete;

    const std::string& ItemId() const { return _name; }
    const std::string& DisplayName() const { return _displayName; }
    const ItemIcon& Icon() const { return _icon; }
    game::ItemType ItemType() const { return _itemType; }
    bool IsDefault() const { return _isDefault; }
    game::PurchaseType PurchaseType() const { return _purchaseType; }
    const CostData& Cost() const { return _cost; }
    int32_t RequiredRewardCount() const { return _requiredRewardCount; }

    void SetDisplayName(std::string displayName) { _displayName = std::move(displayName); }

private:
    std::string _name;
    std::string _displayName;
    ItemIcon _icon;
    game::ItemType _itemType;
    bool _isDefault;
    game::PurchaseType _purchaseType;
    CostData _cost;
    int32_t _requiredRewardCount;
};

}  // namespace game

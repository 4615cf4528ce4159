#pragma once

#include <string>
#include <utility>

namespace game {

// The data asset of one skin: its item id (the asset's name, compared exactly) and the name
// the shop shows.
class InventoryItemSO {
public:
    InventoryItemSO(std::string itemId, std::string displayName)
        : _itemId(std::move(itemId)), _displayName(std::move(displayName)) {}
    virtual ~InventoryItemSO() = default;

    const std::string& ItemId() const { return _itemId; }
    const std::string& DisplayName() const { return _displayName; }

private:
    std::string _itemId;
    std::string _displayName;
};

}  // namespace game

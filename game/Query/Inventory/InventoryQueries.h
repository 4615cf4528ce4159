#pragma once

#include "game/Query/QueryTypeName.h"
#include "game/SharedTypes/ItemType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Questions to the inventory. Item assets and progress records are owned by the inventory and
// its catalogue; answers point at them.
namespace game {

class InventoryItemSO;
class RewardProgress;

struct GetRewardProgressRequest {
    static constexpr std::string_view TYPE_NAME = "GetRewardProgressRequest";
    std::string ItemId;
};
struct GetRewardProgressResponse {
    static constexpr std::string_view TYPE_NAME = "GetRewardProgressResponse";
    const RewardProgress* Progress = nullptr;  // the item's live progress record
    bool HasProgress = false;
};

}  // namespace game

namespace game::Inventory::Queries {

struct ItemInfo {
    const InventoryItemSO* Item = nullptr;
    bool IsOwned = false;
    bool IsEquipped = false;
    bool IsLocked = false;                                 // not owned
    const game::RewardProgress* RewardProgress = nullptr;  // null when the item has none
};

struct GetAllItemsRequest {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetAllItemsRequest";
    std::optional<ItemType> FilterType;  // only items of this type when given
    bool OnlyShowOwned = false;
};
struct GetAllItemsResponse {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetAllItemsResponse";
    std::vector<ItemInfo> Items;  // in catalogue order
};

struct GetEquippedItemRequest {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetEquippedItemRequest";
    game::ItemType ItemType = game::ItemType::BallSkin;
};
struct GetEquippedItemResponse {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetEquippedItemResponse";
    const InventoryItemSO* Item = nullptr;
    bool HasEquipped = false;
};

struct GetItemRequest {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetItemRequest";
    std::string ItemId;
};
struct GetItemResponse {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetItemResponse";
    const InventoryItemSO* Item = nullptr;
    bool ItemFound = false;
};

struct GetOwnedItemsRequest {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetOwnedItemsRequest";
    std::optional<ItemType> FilterType;  // only items of this type when given
};
struct GetOwnedItemsResponse {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.GetOwnedItemsResponse";
    std::vector<const InventoryItemSO*> Items;  // in the order of the owned-items list
};

struct HasItemRequest {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.HasItemRequest";
    std::string ItemId;
};
struct HasItemResponse {
    static constexpr std::string_view TYPE_NAME = "Inventory.Queries.HasItemResponse";
    bool HasItem = false;  // the player owns the item
};

}  // namespace game::Inventory::Queries

/*
 * Asks the query service for the equipped or owned items of one type and returns their display
 * names as the caller's own strings.
 */
#include "game/Analytics/InventoryNames.h"

#include "game/Inventory/InventoryItemSO.h"
#include "game/Query/IQueryService.h"
#include "game/Query/Inventory/InventoryQueries.h"

namespace game {

using namespace Inventory::Queries;

std::optional<std::string> EquippedItemName(IQueryService& queries, ItemType type) {
    const auto equipped = queries.Query<GetEquippedItemResponse>(GetEquippedItemRequest{.ItemType = type});
    // The flag and the pointer are both checked, since the item is dereferenced next.
    if (!equipped.HasEquipped || !equipped.Item) return std::nullopt;
    return equipped.Item->DisplayName();
}

std::vector<std::string> OwnedItemNames(IQueryService& queries, ItemType type) {
    const auto owned = queries.Query<GetOwnedItemsResponse>(GetOwnedItemsRequest{.FilterType = type});
    std::vector<std::string> names;
    names.reserve(owned.Items.size());
    // Null entries are left out, so the result can be shorter than the response.
    for (const InventoryItemSO* item : owned.Items)
        if (item) names.push_back(item->DisplayName());
    return names;
}

}  // namespace game

/*
 * Adds an item by event and compares ownership before and after it to decide whether to announce a
 * purchase.
 */
#include "game/Shop/ShopItemGrant.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Query/IQueryService.h"
#include "game/Query/Inventory/InventoryQueries.h"

namespace game {

using Inventory::Queries::HasItemRequest;
using Inventory::Queries::HasItemResponse;

namespace {

bool Owns(IQueryService& queryService, const InventoryItemSO& item) {
    return queryService.Query<HasItemResponse>(HasItemRequest{.ItemId = item.ItemId()}).HasItem;
}

}  // namespace

bool GrantShopItem(IEventAggregator& eventAggregator, IQueryService& queryService, const InventoryItemSO& item) {
    const bool ownedBefore = Owns(queryService, item);
    eventAggregator.Publish<Inventory::Events::AddItemEvent>({.ItemId = item.ItemId(), .AutoEquip = true});
    // Asked again because Publish returns no result; the answer includes the item only if the
    // subscribers have handled AddItemEvent by now.
    const bool owned = Owns(queryService, item);
    // Only the step from not owned to owned is announced. An item still missing yields false and
    // no success event.
    if (ownedBefore || !owned) return owned;
    switch (item.ItemType()) {
        case ItemType::BallSkin:
            eventAggregator.Publish<BallSkinBuySuccessEvent>({});
            break;
        case ItemType::CharacterSkin:
            eventAggregator.Publish<CharacterSkinBuySuccessEvent>({});
            break;
    }
    return owned;
}

}  // namespace game

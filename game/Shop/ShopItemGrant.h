#pragma once

namespace game {

class IEventAggregator;
class IQueryService;
class InventoryItemSO;

// Gives the player an item the shop sold, unlocked or drew: publishes AddItemEvent {id,
// AutoEquip true}, and once the inventory owns the item, BallSkinBuySuccessEvent or
// CharacterSkinBuySuccessEvent for its type, once. Answers whether the inventory owns the item
// afterwards; an item owned before is not announced again.
bool GrantShopItem(IEventAggregator& eventAggregator, IQueryService& queryService, const InventoryItemSO& item);

}  // namespace game

/*
 * Builds a catalogue item by moving the strings out of its settings and copying the other values,
 * without checking any of them.
 */
#include "game/Inventory/InventoryItemSO.h"

#include <utility>

namespace game {

InventoryItemSO::InventoryItemSO(Settings settings)
    : _name(std::move(settings.name)),
      _displayName(std::move(settings.displayName)),
      _icon(settings.icon),
      _itemType(settings.itemType),
      _isDefault(settings.isDefault),
      _purchaseType(settings.purchaseType),
      _cost(settings.cost),
      _requiredRewardCount(settings.requiredRewardCount) {}

}  // namespace game

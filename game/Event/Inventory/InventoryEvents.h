#pragma once

#include "game/Event/BaseEvent.h"
#include "game/SharedTypes/ItemType.h"

#include <string>

// Requests to the inventory, and its announcement of every change.
namespace game::Inventory::Events {

struct AddItemEventArgs {
    std::string ItemId;
    bool AutoEquip = false;  // equip the item at once
};
class AddItemEvent final : public BaseEvent<AddItemEventArgs> {};

struct RemoveItemEventArgs {
    std::string ItemId;
};
class RemoveItemEvent final : public BaseEvent<RemoveItemEventArgs> {};

struct EquipItemEventArgs {
    std::string ItemId;
    game::ItemType ItemType = game::ItemType::BallSkin;
};
class EquipItemEvent final : public BaseEvent<EquipItemEventArgs> {};

struct UnequipItemEventArgs {
    game::ItemType ItemType = game::ItemType::BallSkin;  // the kind whose equipped item is taken off
};
class UnequipItemEvent final : public BaseEvent<UnequipItemEventArgs> {};

// Adding sends true, true; removing true and whether the item was equipped; equipping or
// unequipping false, true.
struct InventoryChangedEventArgs {
    bool ItemsChanged = false;      // the set of owned items changed
    bool EquipmentChanged = false;  // an equipped item changed
};
class InventoryChangedEvent final : public BaseEvent<InventoryChangedEventArgs> {};

}  // namespace game::Inventory::Events

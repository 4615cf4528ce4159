/*
 * Keeps the player's owned and equipped items, changes them on events and answers queries about
 * them. Construct must come first, then InitializeAsync, which loads the save record and only
 * afterwards connects the handlers that use it. Changes are made in the record in memory, the
 * record is handed to the save system, and InventoryChangedEvent tells listeners whether items,
 * equipment or both changed. The catalogue supplies the item objects, while the record refers to
 * them by id.
 */
#include "game/Inventory/InventoryService.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/IQueryService.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

using namespace Inventory::Events;
using namespace Inventory::Queries;

namespace {

const char* TypeName(ItemType type) {
    switch (type) {
        case ItemType::BallSkin:
            return "BallSkin";
        case ItemType::CharacterSkin:
            return "CharacterSkin";
    }
    // Reached only by a value outside the enumerators, such as a number cast to ItemType.
    return "unknown type";
}

}  // namespace

// Keeps plain pointers, so the objects passed in must outlive the service's use of them. The
// destructor also needs the query service once handlers are registered.
void InventoryService::Construct(ISaveSystem& saveSystem, IEventAggregator& eventAggregator,
                                 IQueryService& queryService,
                                 const InventoryItemsContainerSO& inventoryItemsContainerSO,
                                 MigrationHandler& migrationHandler, engine::Scheduler& scheduler) {
    _saveSystem = &saveSystem;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _inventoryItemsContainerSO = &inventoryItemsContainerSO;
    _migrationHandler = &migrationHandler;
    _scheduler = &scheduler;
}

// Query handlers are bound to this object and have to be removed before it goes away.
InventoryService::~InventoryService() { UnregisterQueryHandlers(); }

// Prepares the service in a fixed order: migration, catalogue, record, handlers, default items.
// The initialized flag is set only after the settling delay at the end.
engine::Task<void> InventoryService::InitializeAsync() {
    MigrationHandler* migration = _migrationHandler;
    auto migrationDone = [migration] { return !migration->isMigrating; };
    // Migration writes the same inventory record, so loading before it ends could read data it is
    // about to replace.
    co_await _scheduler->WaitUntil(migrationDone);

    // Cleared first so that another run does not list the catalogue twice.
    _allItems.clear();
    for (const auto& item : _inventoryItemsContainerSO->Items) _allItems.push_back(item.get());
    engine::Task<std::shared_ptr<InventoryData>> load = _saveSystem->Load<InventoryData>();
    // Has to finish before the handlers below are connected, because they use _inventoryData
    // without a null check.
    _inventoryData = co_await std::move(load);

    _subscriptions.push_back(_eventAggregator->Subscribe<AddItemEvent, &InventoryService::OnAddItem>(*this));
    _subscriptions.push_back(_eventAggregator->Subscribe<RemoveItemEvent, &InventoryService::OnRemoveItem>(*this));
    _subscriptions.push_back(_eventAggregator->Subscribe<EquipItemEvent, &InventoryService::OnEquipItem>(*this));
    _subscriptions.push_back(_eventAggregator->Subscribe<UnequipItemEvent, &InventoryService::OnUnequipItem>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<RewardProgressCompletedEvent, &InventoryService::OnRewardProgressCompleted>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<CreateItemRewardProgressEvent, &InventoryService::OnCreateItemRewardProgressEvent>(
            *this));
    RegisterQueryHandlers();

    // An empty list of owned items is taken as a first start. One owned item is enough to skip the
    // defaults, whatever its type.
    if (_inventoryData->OwnedItems.empty()) AddDefaultItems();
    co_await _scheduler->Delay(SETTLE_DELAY_SECONDS);
    _isInitialized = true;
}

void InventoryService::RegisterQueryHandlers() {
    _queryService->RegisterHandler<&InventoryService::HandleHasItemQuery>(*this);
    _queryService->RegisterHandler<&InventoryService::HandleGetItemQuery>(*this);
    _queryService->RegisterHandler<&InventoryService::HandleGetOwnedItemsQuery>(*this);
    _queryService->RegisterHandler<&InventoryService::HandleGetEquippedItemQuery>(*this);
    _queryService->RegisterHandler<&InventoryService::HandleGetAllItemsQuery>(*this);
    _queryService->RegisterHandler<&InventoryService::HandleGetRewardProgressQuery>(*this);
    // Tells the destructor that there is something to unregister; a service destroyed before this
    // point has no handlers to remove.
    _queriesRegistered = true;
}

void InventoryService::UnregisterQueryHandlers() {
    if (!_queriesRegistered) return;
    // Makes a second call do nothing.
    _queriesRegistered = false;
    _queryService->UnregisterHandler<&InventoryService::HandleHasItemQuery>(*this);
    _queryService->UnregisterHandler<&InventoryService::HandleGetItemQuery>(*this);
    _queryService->UnregisterHandler<&InventoryService::HandleGetOwnedItemsQuery>(*this);
    _queryService->UnregisterHandler<&InventoryService::HandleGetEquippedItemQuery>(*this);
    _queryService->UnregisterHandler<&InventoryService::HandleGetAllItemsQuery>(*this);
    _queryService->UnregisterHandler<&InventoryService::HandleGetRewardProgressQuery>(*this);
}

// Adds both defaults first and then starts one save that covers them.
void InventoryService::AddDefaultItems() {
    AddDefaultItem(ItemType::BallSkin, "ball");
    AddDefaultItem(ItemType::CharacterSkin, "character");
    SaveWithoutWaiting();
}

void InventoryService::AddDefaultItem(ItemType type, const char* what) {
    const auto found = std::find_if(_allItems.begin(), _allItems.end(), [type](const InventoryItemSO* item) {
        return item->ItemType() == type && item->IsDefault();
    });
    // A type without a default item is passed over and its slot stays as it was.
    if (found == _allItems.end()) return;
    const std::string& id = (*found)->ItemId();
    // The owned flag and the slot's id are set together, which keeps the two records of what is
    // equipped in agreement.
    _inventoryData->OwnedItems.emplace_back(id, true);
    *EquippedIdOf(type) = id;
    engine::Log::Info(fmt::format("Added and equipped default {} skin: {}", what, id));
}

// Adds an item to the owned list if it is in the catalogue and not yet owned; otherwise it logs
// and changes nothing. With AutoEquip it also starts EquipItem.
void InventoryService::OnAddItem(const AddItemEventArgs& args) {
    const std::string id = args.ItemId;
    if (FindOwned(id)) {
        engine::Log::Warning(fmt::format("Item {} already in inventory", id));
        return;
    }
    const InventoryItemSO* item = FindItem(id);
    if (!item) {
        engine::Log::Error(fmt::format("Item with ID {} not found in available items", id));
        return;
    }
    // Starts unequipped even with AutoEquip, since EquipItem sets the flag. It must be in the list
    // before EquipItem runs, which refuses items that are not owned.
    _inventoryData->OwnedItems.emplace_back(id, false);
    engine::Log::Info(fmt::format("Added item {} to inventory", id));
    // Without the save an item added without equipping would be lost at the next start.
    if (!args.AutoEquip) {
        SaveWithoutWaiting();
        PublishInventoryChanged(true, false);
        return;
    }
    _saves.Start(EquipItem(id, item->ItemType()), "InventoryService.EquipItem");
    engine::Log::Info(fmt::format("Auto-equipped item {}", id));
    SaveWithoutWaiting();
    // EquipItem sends its own equipment change after its save, so this event is the one that
    // reports the new item.
    PublishInventoryChanged(true, true);
}

void InventoryService::OnEquipItem(const EquipItemEventArgs& args) {
    _saves.Start(EquipItem(args.ItemId, args.ItemType), "InventoryService.EquipItem");
}

// Moves the equipped mark of a type to an owned item, saves and then announces the change. The id
// is taken by value because the coroutine can wait for the save after the event's arguments are
// gone.
engine::Task<void> InventoryService::EquipItem(std::string id, ItemType type) {
    InventoryData::OwnedItem* target = FindOwned(id);
    if (!target) {
        engine::Log::Warning(fmt::format("Cannot equip item {} - not owned", id));
        co_return;
    }
    // An edited file or a wrong id must not put an item into the other type's slot.
    if (const InventoryItemSO* item = FindItem(id); item && item->ItemType() != type) {
        engine::Log::Warning(
            fmt::format("Cannot equip item {} as {} - it is a {}", id, TypeName(type), TypeName(item->ItemType())));
        co_return;
    }
    if (type == ItemType::CharacterSkin) {
        // Must come before the new id is stored, because the old item is found through the slot's
        // id. If the same item is equipped again, its flag is cleared here and set again on the
        // next line.
        ClearEquippedFlag(type);
        target->IsEquipped = true;
        _inventoryData->EquippedCharacterSkinId = id;
        engine::Log::Info(fmt::format("Equipped character skin: {}", id));
    } else if (type == ItemType::BallSkin) {
        if (const auto& previous = _inventoryData->EquippedBallSkinId) {
            // The previous id may belong to an item that is no longer owned; then there is no flag
            // to clear.
            if (InventoryData::OwnedItem* owned = FindOwned(*previous)) {
                owned->IsEquipped = false;
                engine::Log::Info(fmt::format("Unequipped ball skin: {}", owned->ItemId));
            }
        }
        // Set after the previous flag is cleared, so equipping the current ball skin again leaves
        // it equipped.
        target->IsEquipped = true;
        _inventoryData->EquippedBallSkinId = id;
        engine::Log::Info(fmt::format("Equipped ball skin: {}", id));
    }
    engine::Task<void> save = Save();
    // Listeners hear of the change only after this wait, though queries already see the new
    // equipment.
    co_await std::move(save);
    PublishInventoryChanged(false, true);
}

void InventoryService::OnUnequipItem(const UnequipItemEventArgs& args) {
    _saves.Start(UnequipItem(args.ItemType), "InventoryService.UnequipItem");
}

engine::Task<void> InventoryService::UnequipItem(ItemType type) {
    if (std::optional<std::string>* equipped = EquippedIdOf(type)) {
        // The flag is found through the slot's id, so it has to be cleared before the reset.
        ClearEquippedFlag(type);
        equipped->reset();
    }
    engine::Task<void> save = Save();
    co_await std::move(save);
    PublishInventoryChanged(false, true);
}

void InventoryService::OnRemoveItem(const RemoveItemEventArgs& args) {
    auto& owned = _inventoryData->OwnedItems;
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&](const InventoryData::OwnedItem& item) { return item.ItemId == args.ItemId; });
    if (found == owned.end()) {
        engine::Log::Warning(fmt::format("Item {} not found in inventory", args.ItemId));
        return;
    }
    // Read now because erasing invalidates the iterator.
    const bool wasEquipped = found->IsEquipped;
    const InventoryItemSO* item = FindItem(args.ItemId);
    owned.erase(found);
    if (wasEquipped && item) {
        // The slot to empty follows from the item's type in the catalogue, as the owned record
        // holds no type.
        if (std::optional<std::string>* equipped = EquippedIdOf(item->ItemType())) equipped->reset();
    }
    PublishInventoryChanged(true, wasEquipped);
}

void InventoryService::OnCreateItemRewardProgressEvent(const CreateItemRewardProgressEventArgs& args) {
    _inventoryData->RewardProgresses.emplace_back(args.ItemId, args.RequiredCount);
    SaveWithoutWaiting();
}

// Counts one watched advertisement for the item and unlocks it when the count reaches the
// requirement. With RequiredCount 3 the first two events only raise the count, and the third gives
// 3 >= 3, adds and equips the item and deletes its progress. An id without a progress record is
// ignored.
void InventoryService::OnRewardProgressCompleted(const RewardProgressCompletedEventArgs& args) {
    const std::string id = args.ItemId;
    RewardProgress* progress = FindProgress(id);
    if (!progress) return;
    progress->CurrentCount += 1;
    // Both numbers are copied because the pointer may no longer be valid after the publish below.
    const int32_t current = progress->CurrentCount;
    const int32_t required = progress->RequiredCount;
    engine::Log::Info(fmt::format("Reward progress for {}: {}/{}", id, current, required));
    if (current >= required) {
        // The add is handled at once, while the record still exists; listeners of the change it
        // announces may append progress records, so the record is found again by its id.
        _eventAggregator->Publish<AddItemEvent>({.ItemId = id, .AutoEquip = true});
        auto& progresses = _inventoryData->RewardProgresses;
        const auto found = std::find_if(progresses.begin(), progresses.end(),
                                        [&](const RewardProgress& entry) { return entry.ItemId == id; });
        if (found != progresses.end()) progresses.erase(found);
        engine::Log::Info(fmt::format("Item {} unlocked after watching {} ads!", id, required));
    }
    // Runs on both paths, so a partial count is saved as well as an unlock.
    SaveWithoutWaiting();
}

HasItemResponse InventoryService::HandleHasItemQuery(const HasItemRequest& request) {
    return {.HasItem = FindOwned(request.ItemId) != nullptr};
}

// Searches the catalogue, not the owned items, so an item the player does not have is found too.
GetItemResponse InventoryService::HandleGetItemQuery(const GetItemRequest& request) {
    const InventoryItemSO* item = FindItem(request.ItemId);
    return {.Item = item, .ItemFound = item != nullptr};
}

// Answers in the order of acquisition. An owned id that the catalogue does not know is left out,
// and without a filter both types are returned.
GetOwnedItemsResponse InventoryService::HandleGetOwnedItemsQuery(const GetOwnedItemsRequest& request) {
    GetOwnedItemsResponse response;
    for (const InventoryData::OwnedItem& owned : _inventoryData->OwnedItems) {
        const InventoryItemSO* item = FindItem(owned.ItemId);
        if (!item || (request.FilterType && item->ItemType() != *request.FilterType)) continue;
        response.Items.push_back(item);
    }
    return response;
}

GetEquippedItemResponse InventoryService::HandleGetEquippedItemQuery(const GetEquippedItemRequest& request) {
    const std::optional<std::string>* equipped = EquippedIdOf(request.ItemType);
    // Tests three cases in turn: a type without a slot, nothing equipped, and an empty id. Each
    // gives the default response.
    if (!equipped || !*equipped || (*equipped)->empty()) return {};
    const InventoryItemSO* item = FindItem(**equipped);
    // An equipped id that is not in the catalogue counts as nothing equipped.
    return {.Item = item, .HasEquipped = item != nullptr};
}

// Lists the catalogue in its own order and adds to each item its state from the save record.
GetAllItemsResponse InventoryService::HandleGetAllItemsQuery(const GetAllItemsRequest& request) {
    GetAllItemsResponse response;
    for (const InventoryItemSO* item : _allItems) {
        if (request.FilterType && item->ItemType() != *request.FilterType) continue;
        ItemInfo info;
        info.Item = item;
        info.IsOwned = FindOwned(item->ItemId()) != nullptr;
        // Null when the item has no progress record.
        info.RewardProgress = FindProgress(item->ItemId());
        if (request.OnlyShowOwned && !info.IsOwned) continue;
        const std::optional<std::string>* equipped = EquippedIdOf(item->ItemType());
        // Decided by the slot's id, not by the owned flag. An empty slot equals no id, so the
        // comparison is false then.
        info.IsEquipped = equipped && *equipped == item->ItemId();
        info.IsLocked = !info.IsOwned;
        response.Items.push_back(info);
    }
    return response;
}

// Progress points into the saved list, so it should be used at once: adding or erasing records can
// invalidate it.
GetRewardProgressResponse InventoryService::HandleGetRewardProgressQuery(const GetRewardProgressRequest& request) {
    const RewardProgress* progress = FindProgress(request.ItemId);
    return {.Progress = progress, .HasProgress = progress != nullptr};
}

// Passes the whole record to the save system and waits; the callers do not receive the result.
engine::Task<void> InventoryService::Save() {
    engine::Task<bool> save = _saveSystem->Save(_inventoryData);
    co_await std::move(save);
}

// For handlers that are not coroutines and so cannot await the save; _saves takes the running
// task.
void InventoryService::SaveWithoutWaiting() { _saves.Start(Save(), "InventoryService.Save"); }

void InventoryService::PublishInventoryChanged(bool itemsChanged, bool equipmentChanged) {
    _eventAggregator->Publish<InventoryChangedEvent>(
        {.ItemsChanged = itemsChanged, .EquipmentChanged = equipmentChanged});
}

// Returns null for an unknown id. The pointer belongs to the catalogue and does not depend on
// changes to the owned items.
const InventoryItemSO* InventoryService::FindItem(std::string_view id) const {
    const auto found = std::find_if(_allItems.begin(), _allItems.end(),
                                    [id](const InventoryItemSO* item) { return item->ItemId() == id; });
    return found == _allItems.end() ? nullptr : *found;
}

// The pointer leads into the OwnedItems vector, so it must not be kept across an add or a removal.
InventoryData::OwnedItem* InventoryService::FindOwned(std::string_view id) {
    for (InventoryData::OwnedItem& owned : _inventoryData->OwnedItems)
        if (owned.ItemId == id) return &owned;
    return nullptr;
}

// Returns the first record with the id, or null. As with FindOwned, the pointer does not survive
// changes to its vector.
RewardProgress* InventoryService::FindProgress(std::string_view id) {
    for (RewardProgress& progress : _inventoryData->RewardProgresses)
        if (progress.ItemId == id) return &progress;
    return nullptr;
}

// Gives the slot that holds the equipped id of a type. A null pointer means the type has no slot,
// while an empty optional means that nothing is equipped in it.
std::optional<std::string>* InventoryService::EquippedIdOf(ItemType type) {
    switch (type) {
        case ItemType::BallSkin:
            return &_inventoryData->EquippedBallSkinId;
        case ItemType::CharacterSkin:
            return &_inventoryData->EquippedCharacterSkinId;
    }
    return nullptr;
}

// Clears the flag of the item the slot names and leaves the slot itself to the caller. It does
// nothing if the slot is empty or its item is not owned.
void InventoryService::ClearEquippedFlag(ItemType type) {
    const std::optional<std::string>* equipped = EquippedIdOf(type);
    if (!equipped || !*equipped) return;
    if (InventoryData::OwnedItem* owned = FindOwned(**equipped)) owned->IsEquipped = false;
}

}  // namespace game

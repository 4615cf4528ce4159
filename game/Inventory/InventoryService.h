#pragma once

#include "game/Inventory/InventoryData.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/SharedTypes/ItemType.h"

#include "engine/core/Subscription.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scheduler;
}

namespace game::Inventory::Events {
struct AddItemEventArgs;
struct RemoveItemEventArgs;
struct EquipItemEventArgs;
struct UnequipItemEventArgs;
}  // namespace game::Inventory::Events

namespace game {

class IEventAggregator;
class IQueryService;
class ISaveSystem;
class InventoryItemSO;
class InventoryItemsContainerSO;
class MigrationHandler;
struct CreateItemRewardProgressEventArgs;
struct RewardProgressCompletedEventArgs;

// The player's items: which are owned, which ball skin and which character skin are equipped,
// and the advertisement progress toward locked items. An application-wide service of the root
// scope, unready until InitializeAsync has run: until then its events go unheard and its
// queries get the query bus's default answers.
//
// The record changes only in answer to the six inventory events, and each change is announced
// by InventoryChangedEvent. Every change except a removal is saved at once; an equip or unequip
// announces itself when its save has completed, so in a later frame. Ids that the catalogue no
// longer holds stay in the record; the queries skip them. Main thread only.
class InventoryService {
public:
    static constexpr double SETTLE_DELAY_SECONDS = 0.5;  // game time, after the record is ready

    void Construct(ISaveSystem& saveSystem, IEventAggregator& eventAggregator, IQueryService& queryService,
                   const InventoryItemsContainerSO& inventoryItemsContainerSO, MigrationHandler& migrationHandler,
                   engine::Scheduler& scheduler);
    InventoryService() = default;
    InventoryService(const InventoryService&) = delete;
    InventoryService& operator=(const InventoryService&) = delete;
    ~InventoryService();

    // Waits (once per frame) until no migration runs, loads the record, subscribes the events
    // and answers the queries, grants the defaults when the record owns nothing, then completes
    // SETTLE_DELAY_SECONDS later. Start-up awaits it before the game scenes load.
    engine::Task<void> InitializeAsync();
    bool IsInitialized() const { return _isInitialized; }

    // The live record; null before the load.
    const InventoryData* Data() const { return _inventoryData.get(); }

    Inventory::Queries::HasItemResponse HandleHasItemQuery(const Inventory::Queries::HasItemRequest& request);
    Inventory::Queries::GetItemResponse HandleGetItemQuery(const Inventory::Queries::GetItemRequest& request);
    Inventory::Queries::GetOwnedItemsResponse HandleGetOwnedItemsQuery(
        const Inventory::Queries::GetOwnedItemsRequest& request);
    Inventory::Queries::GetEquippedItemResponse HandleGetEquippedItemQuery(
        const Inventory::Queries::GetEquippedItemRequest& request);
    Inventory::Queries::GetAllItemsResponse HandleGetAllItemsQuery(
        const Inventory::Queries::GetAllItemsRequest& request);
    GetRewardProgressResponse HandleGetRewardProgressQuery(const GetRewardProgressRequest& request);

private:
    void OnAddItem(const Inventory::Events::AddItemEventArgs& args);
    void OnRemoveItem(const Inventory::Events::RemoveItemEventArgs& args);
    void OnEquipItem(const Inventory::Events::EquipItemEventArgs& args);
    void OnUnequipItem(const Inventory::Events::UnequipItemEventArgs& args);
    void OnRewardProgressCompleted(const RewardProgressCompletedEventArgs& args);
    void OnCreateItemRewardProgressEvent(const CreateItemRewardProgressEventArgs& args);

    // Runs synchronously up to the wait for its save; announces the change after it.
    engine::Task<void> EquipItem(std::string id, ItemType type);
    engine::Task<void> UnequipItem(ItemType type);
    void AddDefaultItems();
    void AddDefaultItem(ItemType type, const char* what);
    engine::Task<void> Save();
    void SaveWithoutWaiting();
    void RegisterQueryHandlers();
    void UnregisterQueryHandlers();
    void PublishInventoryChanged(bool itemsChanged, bool equipmentChanged);

    const InventoryItemSO* FindItem(std::string_view id) const;
    InventoryData::OwnedItem* FindOwned(std::string_view id);
    RewardProgress* FindProgress(std::string_view id);
    // The equipped-id field of a slot; null for other type values.
    std::optional<std::string>* EquippedIdOf(ItemType type);
    // Clears the flag of the owned item the slot names, if any.
    void ClearEquippedFlag(ItemType type);

    ISaveSystem* _saveSystem = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    const InventoryItemsContainerSO* _inventoryItemsContainerSO = nullptr;
    MigrationHandler* _migrationHandler = nullptr;
    engine::Scheduler* _scheduler = nullptr;

    std::vector<const InventoryItemSO*> _allItems;  // the catalogue, in its order
    std::shared_ptr<InventoryData> _inventoryData;  // the one live record
    std::vector<engine::Subscription> _subscriptions;
    bool _queriesRegistered = false;
    bool _isInitialized = false;
    engine::RoutineOwner _saves;  // the equips and unequips waiting for their saves
};

}  // namespace game

/*
 * Keeps one preview object in step with the equipped item: Refresh queries the item, asks the
 * subclass for a template and swaps the copy. Enabling and inventory events both lead there, so
 * Construct must come first.
 */
#include "game/Player/StorePlayerPreviewHandler.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Player/SkinObjects.h"

#include "engine/scene/GameObject.h"

namespace game {

using Inventory::Events::InventoryChangedEvent;

void StorePlayerPreviewHandler::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

void StorePlayerPreviewHandler::OnEnable() { Refresh(); }

void StorePlayerPreviewHandler::Start() {
    _inventoryChanged =
        _eventAggregator->Subscribe<InventoryChangedEvent, &StorePlayerPreviewHandler::OnInventoryChanged>(*this);
}

void StorePlayerPreviewHandler::OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs&) { Refresh(); }

void StorePlayerPreviewHandler::Refresh() {
    const InventoryItemSO* item = QueryEquippedItem(*_queryService, GetSkinType());
    const engine::Prefab* skin = item ? PreviewTemplate(*item) : nullptr;
    // A null skin still destroys the old copy and empties the handle. The identity is a world
    // rotation, so the parent's own turn does not show.
    _currentSkinInstance = ReplaceSkinObject(GetGameObject(), _currentSkinInstance, skin,
                                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game

/*
 * Keeps one skin object in step with the equipment: a first build in Initialize, then a rebuild
 * for each event that reports changed equipment. The derived class picks the item type and the
 * template, while this base holds the subscription and swaps the old object for the new. Construct
 * must come before Initialize, which uses the stored aggregator without a null check.
 */
#include "game/Player/BaseSkinHandler.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Player/SkinObjects.h"

#include "engine/scene/GameObject.h"

namespace game {

using Inventory::Events::InventoryChangedEvent;

void BaseSkinHandler::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

void BaseSkinHandler::Initialize() {
    InitializeSkin();
    if (!_inventoryChanged.IsActive())
        _inventoryChanged = _eventAggregator->Subscribe<InventoryChangedEvent, &BaseSkinHandler::OnInventoryChanged>(
            *this);
}

void BaseSkinHandler::OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args) {
    if (!args.EquipmentChanged) return;
    // The rebuild comes first so that OnSkinChanged already sees the new object.
    InitializeSkin();
    OnSkinChanged();
}

const InventoryItemSO* BaseSkinHandler::EquippedItem() const {
    return QueryEquippedItem(*_queryService, GetSkinType());
}

engine::GameObject& BaseSkinHandler::InstantiateSkin(const engine::Prefab& skinTemplate) {
    engine::GameObject* parent = skinParent.Get();
    if (!parent) parent = &GetGameObject();
    // Passing the parent's own world rotation leaves the copy unrotated relative to it.
    _currentSkinInstance = ReplaceSkinObject(*parent, _currentSkinInstance, &skinTemplate,
                                             parent->GetTransform().Rotation());
    return *_currentSkinInstance;
}

}  // namespace game

#pragma once

#include "game/SharedTypes/ItemType.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
struct Prefab;
}

namespace game::Inventory::Events {
struct InventoryChangedEventArgs;
}

namespace game {

class IEventAggregator;
class IQueryService;
class InventoryItemSO;

// A shop preview of one of the player's equipped skins, as a child of its own object in the
// template's own orientation. Rebuilt when enabled and at every inventory change (whatever
// changed), listening from its start to its end; without an equipped skin it shows nothing.
class StorePlayerPreviewHandler : public engine::Component {
public:
    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    void OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args);
    engine::GameObject* CurrentSkinInstance() const { return _currentSkinInstance.Get(); }

    void OnEnable() override;
    void Start() override;

protected:
    virtual ItemType GetSkinType() const = 0;
    // The template of the equipped item; null when the item is not of the preview's kind.
    virtual const engine::Prefab* PreviewTemplate(const InventoryItemSO& item) const = 0;
    void Refresh();

private:
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    engine::Handle<engine::GameObject> _currentSkinInstance;
    engine::Subscription _inventoryChanged;  // from Start on
};

}  // namespace game

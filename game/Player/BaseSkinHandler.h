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

// Shows one of the player's equipped skins in the match: asks the inventory for the equipped
// item of its type and puts the skin in place, again at every equipment change (a change of
// owned items alone is ignored). Subscribed from Initialize until destroyed.
class BaseSkinHandler : public engine::Component {
public:
    // skinParent: the node that receives skin objects (the handler's own object when empty).
    explicit BaseSkinHandler(engine::Handle<engine::GameObject> skinParent = {}) : skinParent(skinParent) {}

    void Construct(IEventAggregator& eventAggregator, IQueryService& queryService);

    // InitializeSkin, then listens to InventoryChangedEvent (once, however often it runs).
    virtual void Initialize();
    virtual void OnInventoryChanged(const Inventory::Events::InventoryChangedEventArgs& args);

    // The skin object made last, or the scene's own before any.
    engine::GameObject* CurrentSkinInstance() const { return _currentSkinInstance.Get(); }

protected:
    virtual void InitializeSkin() = 0;
    virtual void OnSkinChanged() = 0;
    virtual ItemType GetSkinType() const = 0;

    // The equipped item of GetSkinType(); null when nothing is equipped.
    const InventoryItemSO* EquippedItem() const;
    // Replaces the current skin object by a copy of skinTemplate under skinParent (local
    // position zero, scale one, no rotation of its own).
    engine::GameObject& InstantiateSkin(const engine::Prefab& skinTemplate);

    engine::Handle<engine::GameObject> skinParent;
    engine::Handle<engine::GameObject> _currentSkinInstance;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;

private:
    engine::Subscription _inventoryChanged;  // from the first Initialize on
};

}  // namespace game

/*
 * Turns shop open and close events into active flags on two object lists, skipping objects that
 * are gone; OnEnable subscribes through the aggregator, which Construct must have set by then, and
 * OnDisable ends the subscription.
 */
#include "game/Shop/UI/ShopOpenListenerObjects.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/ShopEvents.h"

#include "engine/scene/GameObject.h"

namespace game {

void ShopOpenListenerObjects::OnEnable() {
    _shopOpen = _eventAggregator->Subscribe<ShopOpenEvent, &ShopOpenListenerObjects::OnShopOpen>(*this);
}

void ShopOpenListenerObjects::OnDisable() { _shopOpen.Reset(); }

void ShopOpenListenerObjects::OnShopOpen(const ShopOpenEventArgs& args) {
    for (const auto& object : objectsToEnable)
        if (engine::GameObject* target = object.Get()) target->SetActive(args.IsOpen);
    for (const auto& object : objectsToDisable)
        if (engine::GameObject* target = object.Get()) target->SetActive(!args.IsOpen);
}

}  // namespace game

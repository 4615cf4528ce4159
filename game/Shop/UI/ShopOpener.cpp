/*
 * Announces the shop's opening through the aggregator, which Construct must set before a click.
 */
#include "game/Shop/UI/ShopOpener.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/ShopEvents.h"

namespace game {

void ShopOpener::OpenShop() { _eventAggregator->Publish<ShopOpenEvent>({.IsOpen = true}); }

}  // namespace game

#pragma once

#include "game/Inventory/InventoryItemSO.h"
#include "game/SharedTypes/CurrencyDataSO.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class BallSkinItemSO;

// The catalogue of every item, a data asset of the root scope. Items: the catalogue order, which
// is also the shop's order. It owns its items and the currency assets their prices refer to.
class InventoryItemsContainerSO {
public:
    InventoryItemsContainerSO() = default;
    InventoryItemsContainerSO(const InventoryItemsContainerSO&) = delete;
    InventoryItemsContainerSO& operator=(const InventoryItemsContainerSO&) = delete;

    std::vector<std::unique_ptr<InventoryItemSO>> Items;
    std::vector<std::shared_ptr<const CurrencyDataSO>> currencies;

    // One of the ball skins (the entries of class BallSkinItemSO, whatever their ItemType says),
    // picked uniformly by random.Range(0, count); null when there are none.
    const BallSkinItemSO* GetRandomBallItem(engine::Random& random) const;
};

}  // namespace game

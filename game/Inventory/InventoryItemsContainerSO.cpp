/*
 * Draws a random ball skin from the catalogue by gathering the matching entries first.
 */
#include "game/Inventory/InventoryItemsContainerSO.h"

#include "game/Inventory/BallSkinItemSO.h"

#include "engine/platform/Random.h"

namespace game {

const BallSkinItemSO* InventoryItemsContainerSO::GetRandomBallItem(engine::Random& random) const {
    std::vector<const BallSkinItemSO*> balls;
    for (const auto& item : Items)
        if (const auto* ball = dynamic_cast<const BallSkinItemSO*>(item.get())) balls.push_back(ball);
    // An empty list has no valid index, so nothing is drawn from random.
    if (balls.empty()) return nullptr;
    return balls[static_cast<size_t>(random.Range(0, static_cast<int>(balls.size())))];
}

}  // namespace game

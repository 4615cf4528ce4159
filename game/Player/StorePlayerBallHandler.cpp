/*
 * Chooses the ball template that the base class's Refresh copies into the shop preview.
 */
#include "game/Player/StorePlayerBallHandler.h"

#include "game/Inventory/BallSkinItemSO.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace game {

const engine::Prefab* StorePlayerBallHandler::PreviewTemplate(const InventoryItemSO& item) const {
    engine::Log::Info(fmt::format("equipped ball : {0}", item.ItemId()));
    // An item of another class casts to null, which leaves the preview empty.
    const auto* ball = dynamic_cast<const BallSkinItemSO*>(&item);
    return ball ? &ball->BallTemplate() : nullptr;
}

}  // namespace game

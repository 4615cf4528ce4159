#pragma once

#include "game/Player/StorePlayerPreviewHandler.h"

namespace game {

// The shop's preview of the equipped ball skin.
class StorePlayerBallHandler final : public StorePlayerPreviewHandler {
public:
    void InitializePlayerBallSkin() { Refresh(); }

protected:
    ItemType GetSkinType() const override { return ItemType::BallSkin; }
    // Logs "equipped ball : " with the item's id.
    const engine::Prefab* PreviewTemplate(const InventoryItemSO& item) const override;
};

}  // namespace game

#pragma once

#include "game/Player/StorePlayerPreviewHandler.h"

namespace game {

// The shop's preview of the equipped character skin.
class StorePlayerSkinHandler final : public StorePlayerPreviewHandler {
public:
    void InitializePlayerSkin() { Refresh(); }

protected:
    ItemType GetSkinType() const override { return ItemType::CharacterSkin; }
    const engine::Prefab* PreviewTemplate(const InventoryItemSO& item) const override;
};

}  // namespace game

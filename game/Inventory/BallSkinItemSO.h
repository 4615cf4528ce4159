#pragma once

#include "game/Inventory/InventoryItemSO.h"

#include "engine/scene/Prefab.h"

namespace game {

// A ball skin: the look that balls made with it carry (a template without physics: a skin is
// only a look).
class BallSkinItemSO final : public InventoryItemSO {
public:
    BallSkinItemSO(Settings settings, engine::Prefab ballTemplate)
        : InventoryItemSO(std::move(settings)), _ballTemplate(std::move(ballTemplate)) {}

    const engine::Prefab& BallTemplate() const { return _ballTemplate; }

private:
    engine::Prefab _ballTemplate;
};

}  // namespace game

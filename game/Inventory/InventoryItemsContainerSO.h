#pragma once

#include "engine/platform/Random.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

namespace game {

// One ball skin: its item id (the asset's name) and the look of balls made with it.
struct BallSkinItemSO {
    std::string name;
    engine::Prefab BallTemplate;
};

// The item catalogue as far as the match needs it: the ball skins.
class InventoryItemsContainerSO {
public:
    std::vector<BallSkinItemSO> ballSkins;

    // Uniform over the ball skins; null when there are none.
    const BallSkinItemSO* GetRandomBallItem(engine::Random& random) const {
        if (ballSkins.empty()) return nullptr;
        return &ballSkins[static_cast<size_t>(random.Range(0, static_cast<int>(ballSkins.size())))];
    }
};

}  // namespace game

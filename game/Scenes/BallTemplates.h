#pragma once

#include "game/Geometry/IngameTuning.h"

#include "engine/scene/Prefab.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace game {

class Ball;
class InventoryItemsContainerSO;

// The ball everybody throws: a rigid body with continuous collision and the tuned damping, a
// sphere collider, the stall and lifetime timers, and a strike-effect child (hidden).
engine::ComponentPrefab<Ball> MakeBallTemplate(const IngameTuning& tuning);

// A ball's look: a coloured sphere of the ball's size, without physics.
engine::Prefab MakeBallSkin(std::string name, const glm::vec4& color, float radius);

// The player's default look.
engine::Prefab MakeDefaultBallSkin(const IngameTuning& tuning);

// The ball skins of the item catalogue, a few colours; the opponents draw theirs from it.
std::shared_ptr<InventoryItemsContainerSO> MakeInventoryItems(const IngameTuning& tuning);

}  // namespace game

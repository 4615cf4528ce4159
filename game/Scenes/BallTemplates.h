#pragma once

#include "game/Geometry/IngameTuning.h"
#include "game/Inventory/ItemLook.h"

#include "engine/scene/Prefab.h"

#include <string>

namespace game {

class Ball;

// The ball everybody throws: a rigid body with continuous collision and the tuned damping, a
// sphere collider, the stall and lifetime timers, and a strike-effect child (hidden).
engine::ComponentPrefab<Ball> MakeBallTemplate(const IngameTuning& tuning);

// A ball's look: a sphere of the ball's size in the base colour with the pattern in the accent
// colour, without physics.
engine::Prefab MakeBallSkin(std::string name, const BallSkinLook& look, float radius);

// The look of the player's balls until a ball skin is equipped: plain red.
engine::Prefab MakeDefaultBallSkin(const IngameTuning& tuning);

}  // namespace game

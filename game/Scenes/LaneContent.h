#pragma once

#include "game/Geometry/IngameTuning.h"

namespace engine {
class GameObject;
}

namespace game {

class BallBackCollider;

// The lane under parent with its game components: the floor lightens a thrown ball
// (FloorAreaCollisionChecker) and is ground, the roll-back trigger, the fall triggers.
// Returns the lane's roll-back trigger, owned by the lane's objects.
BallBackCollider& BuildLaneContent(engine::GameObject& parent, const IngameTuning& tuning);

}  // namespace game

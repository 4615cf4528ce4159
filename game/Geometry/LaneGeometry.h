#pragma once

#include "game/Geometry/IngameTuning.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Pointers into the lane's object tree; valid while the lane object lives.
struct LaneObjects {
    engine::GameObject* floor = nullptr;
    std::vector<engine::GameObject*> walls;
    engine::GameObject* backTrigger = nullptr;  // across the lane, just in front of the throwers
    std::vector<engine::GameObject*> fallTriggers;
};

// The lane from behind the throwers to the foot of the board (z = lane length), its side walls,
// the roll-back trigger and the fall triggers below and behind. Engine objects only.
class LaneGeometry {
public:
    static LaneObjects Build(engine::GameObject& root, const IngameTuning& tuning);
    // Where the thrower of lane index (-1 left, 0 the player, 1 right) stands.
    static glm::vec3 ThrowerPosition(const IngameTuning& tuning, int laneSide);
    // Where its ball waits.
    static glm::vec3 BallWaitPosition(const IngameTuning& tuning, int laneSide);
    // Where every board stands: its foot at the end of the lane.
    static glm::vec3 BoardPosition(const IngameTuning& tuning) { return {0.0f, 0.0f, tuning.lane.length}; }
};

}  // namespace game

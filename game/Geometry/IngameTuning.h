#pragma once

#include "engine/physics/PhysicsMaterial.h"

namespace game {

// The ball's physical make-up.
struct BallTuning {
    float radius = 0.2f;           // metres
    float mass = 1.0f;             // kilograms, once rolling (a waiting ball is heavier)
    float linearDamping = 0.865f;  // fraction of the velocity lost per second
    float angularDamping = 0.3f;
    float drag = 0.0f;  // per metre: grows with the square of the speed (Rigidbody::SetDrag)
    engine::PhysicsMaterial material{0.6f, 0.01f, 0.0f};
};

// The lane in front of the board. The throwers stand at z = 0, the board starts at z = length.
struct LaneTuning {
    float length = 6.0f;          // metres from the throwers to the board
    float width = 4.8f;           // between the side walls
    float behindThrowers = 1.5f;  // floor behind the throwers
    float wallHeight = 0.3f;
    float wallThickness = 0.2f;
    float friction = 0.6f;
    float opponentLaneOffset = 1.5f;   // x of the opponents' lanes (either side of the player)
    float ballWaitDistance = 0.6f;     // z where a waiting ball lies in front of its thrower
    float backTriggerDistance = 1.3f;  // z of the roll-back trigger across the lane
};

// The shared board surface: a short curve up from the lane into an inclined plane.
struct BoardTuning {
    float inclineDegrees = 40.0f;
    float transitionRadius = 1.0f;  // radius of the curve from the lane into the slope
    float slopeLength = 3.6f;       // metres along the slope
    float holeRadius = 0.55f;
    float cupDepth = 0.55f;  // below the surface, along the surface normal
    float cellSize = 0.2f;   // side of the surface mesh's grid cells; holes are cut exactly
    float wallHeight = 0.3f;
    float friction = 0.6f;
    float coinRadius = 0.22f;
};

struct IngameTuning {
    BallTuning ball;
    LaneTuning lane;
    BoardTuning board;
};

}  // namespace game

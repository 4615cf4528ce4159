#pragma once

#include "engine/tween/Ease.h"

#include <glm/vec3.hpp>

namespace game {

enum class TweenType { Move = 0, Rotate = 1 };

// The back-and-forth motion of a moving obstacle part: to endPoint and back to startPoint, each
// leg after delayBetweenTweens and lasting tweenDuration with easeType. The points are world
// positions for Move and world rotations (Euler angles in degrees) for Rotate.
struct ObstacleTweenData {
    glm::vec3 endPoint{0.0f};
    glm::vec3 startPoint{0.0f};
    float delayBetweenTweens = 0.0f;  // seconds
    TweenType tweenType = TweenType::Move;
    engine::Ease easeType = engine::Ease::InOutSine;
    float tweenDuration = 1.0f;  // seconds per leg
};

}  // namespace game

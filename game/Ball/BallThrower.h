#pragma once

#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

class Ball;

// The common part of the player's and the opponents' throwers.
class BallThrower {
public:
    BallThrower(engine::Camera* mainCamera, float forceValue, engine::Animator* animator);
    virtual ~BallThrower() = default;

    void SetBall(Ball* newBall);
    // Screen points in logical pixels (z = 0).
    virtual void ThrowBall(const glm::vec3& startPosition, const glm::vec3& endPosition) = 0;

    int32_t throwCount = 0;  // throws started

protected:
    // The ball's object active and its physics on.
    void PrepareBallForThrow();

    engine::Handle<Ball> ball;
    engine::Camera* mainCamera;
    float forceValue;
    engine::Handle<engine::Animator> animator;  // null once its character is replaced
};

}  // namespace game

#pragma once

#include "game/Ball/BallThrower.h"

#include <glm/vec3.hpp>

namespace engine {
class Scheduler;
template <class T>
class Task;
}  // namespace engine

namespace game {

// Throws an opponent's ball with a given speed along a given direction. Owned by the opponent's
// state context; its routines run on that context and end with it.
class AIBallThrower final : public BallThrower {
public:
    static constexpr float THROW_DELAY = 0.15f;  // game seconds from the animation to the release

    // scheduler must outlive the thrower; camera and animator may be null.
    AIBallThrower(engine::Camera* mainCamera, engine::Animator* animator, engine::Scheduler& scheduler);

    // "Throw" on the animator, throwCount += 1, then THROW_DELAY later ThrowBallWithForce.
    engine::Task<void> TriggerAnimationAndThrowBall(float force, glm::vec3 direction);
    // The ball active with physics on, turned to look along the horizontal part of direction,
    // moving along its forward at force metres per second. Nothing without a ball.
    void ThrowBallWithForce(float force, const glm::vec3& direction);
    // Opponents never throw by screen points: logs a warning and throws nothing.
    void ThrowBall(const glm::vec3& startPosition, const glm::vec3& endPosition) override;

    Ball* GetBall() const { return ball.Get(); }

private:
    engine::Scheduler* _scheduler;
};

}  // namespace game

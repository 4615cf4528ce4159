#pragma once

#include "game/Ball/BallThrower.h"

namespace engine {
class Scheduler;
template <class T>
class Task;
}  // namespace engine

namespace game {

// Throws the player's waiting ball: the throw animation, then 0.15 s (game time) later the
// launch, at a speed that grows with the swipe's length up to maxSwipeDist.
class PlayerBallThrower final : public BallThrower {
public:
    static constexpr float THROW_DELAY = 0.15f;    // seconds of game time
    static constexpr float FALLBACK_SPEED = 2.0f;  // metres per second, for a zero-length swipe

    // maxSwipeDist in screen pixels; forceValue in metres per second at that length. The camera
    // and the animator may be null (no aiming through the camera, no animation); the scheduler
    // must outlive the thrower's routines.
    PlayerBallThrower(engine::Camera* mainCamera, float maxSwipeDist, float forceValue, engine::Animator* animator,
                      engine::Scheduler& scheduler);

    // Animation trigger "Throw", throwCount + 1, wait THROW_DELAY, ThrowBall. Screen points.
    engine::Task<void> TriggerAnimationAndThrowBall(glm::vec3 startPosition, glm::vec3 endPosition);
    // Launches the ball toward the swipe: the ball looks at (E.x - S.x, ball.y, E.z), where S and E
    // are the screen points mapped to the world in front of the camera, and moves along its new
    // forward at min(length, maxSwipeDist) x forceValue / maxSwipeDist. Without a ball, nothing.
    void ThrowBall(const glm::vec3& startPosition, const glm::vec3& endPosition) override;

    // Speed in metres per second for a swipe of swipeLength screen pixels.
    float SpeedFor(float swipeLength) const;
    // A ball is set, alive, not thrown yet and has not reported.
    bool HasWaitingBall() const;
    Ball* CurrentBall() const { return ball.Get(); }
    float maxSwipeDist;

private:
    engine::Scheduler* _scheduler;
};

}  // namespace game

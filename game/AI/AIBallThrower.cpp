/*
 * Delays an opponent's throw behind its animation: the coroutine fires the trigger, counts the
 * throw, waits on the scheduler and then releases whatever ball is held at that moment.
 */
#include "game/AI/AIBallThrower.h"

#include "game/Ball/Ball.h"

#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float MIN_HORIZONTAL_LENGTH = 1e-5f;

}  // namespace

AIBallThrower::AIBallThrower(engine::Camera* camera, engine::Animator* ownAnimator, engine::Scheduler& scheduler)
    : BallThrower(camera, 0.0f, ownAnimator), _scheduler(&scheduler) {}

engine::Task<void> AIBallThrower::TriggerAnimationAndThrowBall(float force, glm::vec3 direction) {
    if (animator) animator->SetTrigger("Throw");
    // Counted before the wait, so readers of throwCount see the throw before the ball is released.
    throwCount += 1;
    co_await _scheduler->Delay(THROW_DELAY);
    ThrowBallWithForce(force, direction);
}

void AIBallThrower::ThrowBallWithForce(float force, const glm::vec3& direction) {
    // Looked up after the delay: a ball gone by then costs a warning, and the throw stays counted.
    Ball* thrown = ball.Get();
    if (!thrown) {
        engine::Log::Warning("AIBallThrower: no ball to throw");
        return;
    }
    PrepareBallForThrow();
    engine::Transform& transform = thrown->GetTransform();
    const glm::vec3 horizontal(direction.x, 0.0f, direction.z);
    // A vertical or zero direction gives no heading: the ball keeps the one it has.
    if (glm::length(horizontal) > MIN_HORIZONTAL_LENGTH) transform.LookAt(transform.Position() + horizontal);
    // Read after the turn, so the ball follows its new heading. Direction (0, 0.6, 0.8) with force
    // 5 gives 5 along +z, not 4.
    thrown->SetVelocity(transform.Forward() * force);
}

void AIBallThrower::ThrowBall(const glm::vec3&, const glm::vec3&) {
    engine::Log::Warning("AI should use ThrowBallWithForce method instead");
}

}  // namespace game

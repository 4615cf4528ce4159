/*
 * Turns a swipe, given as two screen points, into a delayed launch of the current ball. The
 * routine triggers the animation, counts the throw, waits, and then calls ThrowBall, which aims
 * through the camera and takes its speed from SpeedFor.
 */
#include "game/Player/PlayerBallThrower.h"

#include "game/Ball/Ball.h"
#include "game/InputUtils/PlayerInputHandler.h"

#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

#include <algorithm>

namespace game {

PlayerBallThrower::PlayerBallThrower(engine::Camera* mainCamera, float maxSwipeDist, float forceValue,
                                     engine::Animator* animator, engine::Scheduler& scheduler)
    : BallThrower(mainCamera, forceValue, animator), maxSwipeDist(maxSwipeDist), _scheduler(&scheduler) {}

// The points are taken by value because the routine outlives the call that started it, so
// references could dangle across the wait.
engine::Task<void> PlayerBallThrower::TriggerAnimationAndThrowBall(glm::vec3 startPosition, glm::vec3 endPosition) {
    if (animator) animator->SetTrigger("Throw");
    throwCount += 1;
    co_await _scheduler->Delay(THROW_DELAY);
    // The ball is looked up only now, so one that vanished during the wait ends in a warning.
    ThrowBall(startPosition, endPosition);
}

float PlayerBallThrower::SpeedFor(float swipeLength) const {
    if (maxSwipeDist <= 0.0f) return FALLBACK_SPEED;
    const float distance = std::min(swipeLength, maxSwipeDist);
    // With a maximum of 700 and a force of 27, a swipe of 350 gives 13.5, one of 1400 is capped at
    // 27, and one of 0 falls back to 2.
    const float speed = distance * forceValue / maxSwipeDist;
    return speed > 0.0f ? speed : FALLBACK_SPEED;
}

bool PlayerBallThrower::HasWaitingBall() const {
    const Ball* waiting = ball.Get();
    return waiting && !waiting->HasReported() && !waiting->GetGameObject().ActiveSelf();
}

void PlayerBallThrower::ThrowBall(const glm::vec3& startPosition, const glm::vec3& endPosition) {
    Ball* thrown = ball.Get();
    if (!thrown) {
        engine::Log::Warning("PlayerBallThrower: no ball to throw");
        return;
    }
    PrepareBallForThrow();
    engine::Transform& transform = thrown->GetTransform();
    if (mainCamera) {
        const glm::vec3 target = PlayerInputHandler::AimTarget(*mainCamera, startPosition, endPosition, 0.0f,
                                                               transform.Position().y);
        // A target at the ball's own position gives no direction, so the ball then keeps its
        // rotation.
        if (glm::length(target - transform.Position()) > 0.0f) transform.LookAt(target);
    }
    thrown->SetVelocity(transform.Forward() * SpeedFor(glm::length(endPosition - startPosition)));
}

}  // namespace game

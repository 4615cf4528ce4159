/*
 * Holds the ball to be thrown and readies it for the derived throwers, which supply the throw
 * itself.
 */
#include "game/Ball/BallThrower.h"

#include "game/Ball/Ball.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"

namespace game {

BallThrower::BallThrower(engine::Camera* mainCamera, float forceValue, engine::Animator* animator)
    : mainCamera(mainCamera), forceValue(forceValue), animator(animator) {}

void BallThrower::SetBall(Ball* newBall) { ball = engine::Handle<Ball>(newBall); }

void BallThrower::PrepareBallForThrow() {
    Ball* current = ball.Get();
    // With no ball set, or one already destroyed, there is nothing to prepare.
    if (!current) return;
    current->GetGameObject().SetActive(true);
    current->EnablePhysics();
}

}  // namespace game

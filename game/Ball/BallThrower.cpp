#include "game/Ball/BallThrower.h"

#include "game/Ball/Ball.h"

#include "engine/scene/GameObject.h"

namespace game {

void BallThrower::SetBall(Ball* newBall) { ball = engine::Handle<Ball>(newBall); }

void BallThrower::PrepareBallForThrow() {
    Ball* current = ball.Get();
    if (!current) return;
    current->GetGameObject().SetActive(true);
    current->EnablePhysics();
}

}  // namespace game

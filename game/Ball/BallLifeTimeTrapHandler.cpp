/*
 * Counts game time down from the moment the ball's object is enabled and ends the throw with a
 * score of 0.
 */
#include "game/Ball/BallLifeTimeTrapHandler.h"

#include "game/Ball/Ball.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void BallLifeTimeTrapHandler::OnCreate() {
    _ball = GetGameObject().GetComponent<Ball>();
    _timer = _lifetime;
}

void BallLifeTimeTrapHandler::OnEnable() { _timer = _lifetime; }

void BallLifeTimeTrapHandler::Update() {
    if (!_ball) return;
    _timer -= GetWorld().GetTime().DeltaTime();
    if (_timer > 0.0f) return;
    // Off before the report, so no later update can report again.
    SetEnabled(false);
    _ball->OnScore(0);
}

}  // namespace game

/*
 * Measures how long a ball has been slow and ends the throw with a score of 0 when that lasts too
 * long.
 */
#include "game/Ball/TrapHandler.h"

#include "game/Ball/Ball.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void TrapHandler::OnCreate() {
    _ball = GetGameObject().GetComponent<Ball>();
    _rigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
    _countdown = _timeToDestroy;
}

void TrapHandler::OnEnable() { _countdown = _timeToDestroy; }

void TrapHandler::Update() {
    // One update at 0.15 or faster refills the full 2 seconds, so separate slow stretches of 1.5
    // seconds each never add up.
    if (!_rigidbody || _rigidbody->Speed() >= STALL_SPEED) {
        _countdown = _timeToDestroy;
        return;
    }
    _countdown -= GetWorld().GetTime().DeltaTime();
    if (_countdown > 0.0f) return;
    SetEnabled(false);
    if (_ball) _ball->OnScore(0);
}

}  // namespace game

/*
 * Changes the mass once, at first contact, and skips objects without a ball or a body;
 * Ball::ReadyToThrow sets the waiting mass again.
 */
#include "game/Area/FloorAreaCollisionChecker.h"

#include "game/MatchContracts/IBall.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void FloorAreaCollisionChecker::OnCollisionEnter(const engine::Collision& collision) {
    AreaCollisionChecker::OnCollisionEnter(collision);
    IBall* ball = BallOf(collision);
    if (engine::Rigidbody* body = ball ? ball->GetRB() : nullptr) body->SetMass(ROLLING_MASS);
}

}  // namespace game

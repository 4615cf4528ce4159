/*
 * A threshold of 0 set at first contact outlasts the contact itself, until Ball::ReadyToThrow puts
 * the default back on the ball.
 */
#include "game/Area/RingAreaColllisionChecker.h"

#include "game/MatchContracts/IBall.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void RingAreaColllisionChecker::OnCollisionEnter(const engine::Collision& collision) {
    AreaCollisionChecker::OnCollisionEnter(collision);
    IBall* ball = BallOf(collision);
    if (engine::Rigidbody* body = ball ? ball->GetRB() : nullptr) body->SetSleepThreshold(0.0f);
}

}  // namespace game

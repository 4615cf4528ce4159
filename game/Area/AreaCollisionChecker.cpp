/*
 * Keeps a list of handles to the balls in contact, filled by stay events and emptied by exit
 * events. Derived surfaces react in OnCollisionEnter and reach the ball through BallOf.
 */
#include "game/Area/AreaCollisionChecker.h"

#include "game/MatchContracts/IBall.h"

#include "engine/scene/Contact.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

IBall* AreaCollisionChecker::BallOf(const engine::Collision& collision) {
    return collision.other ? collision.other->GetComponent<IBall>() : nullptr;
}

engine::GameObject* AreaCollisionChecker::GetBallIfExists(IBall& ball) const {
    engine::GameObject* object = &ball.SceneObject();
    const bool touching = std::any_of(ballsInCollision.begin(), ballsInCollision.end(),
                                      [&](const auto& touchingBall) { return touchingBall.Get() == object; });
    return touching ? object : nullptr;
}

// Tracking starts at the first stay, so nothing happens here; derived surfaces still call it
// first.
void AreaCollisionChecker::OnCollisionEnter(const engine::Collision&) {}

void AreaCollisionChecker::OnCollisionStay(const engine::Collision& collision) {
    IBall* ball = BallOf(collision);
    // Stay events repeat while contact lasts, so this test keeps each ball in the list once.
    if (!ball || GetBallIfExists(*ball)) return;
    ballsInCollision.push_back(ball->SceneObject().GetHandle());
}

void AreaCollisionChecker::OnCollisionExit(const engine::Collision& collision) {
    engine::GameObject* other = collision.other;
    // Also sweeps out balls that were destroyed while touching, whichever object is leaving.
    std::erase_if(ballsInCollision, [&](const auto& ball) { return !ball.IsAlive() || ball.Get() == other; });
}

}  // namespace game

/*
 * Adds up frame time and, while a ball is held, moves on to the factory's throwing state.
 */
#include "game/AI/IdleState.h"

#include "game/AI/AIStateContext.h"
#include "game/AI/AIStateFactory.h"
#include "game/AI/ThrowBallState.h"

namespace game {

void IdleState::Enter(AIStateContext&) { _idleTimer = 0.0f; }

void IdleState::Update(AIStateContext& context) {
    _idleTimer += context.DeltaTime();
    // Exactly 1.0 s still waits; time spent without a ball counts too.
    if (!context.HasBall || _idleTimer <= _maxIdleTime) return;
    if (AIStateFactory* factory = context.StateFactory())
        context.TransitionToState(factory->GetState<ThrowBallState>());
}

}  // namespace game

/*
 * Runs one aim-and-throw visit: Enter picks the aim time, Update adds up frame time until a single
 * attempt, and ThrowBall makes it. Each transition here leads to a new idle state, and only the
 * throw count carries over between visits.
 */
#include "game/AI/ThrowBallState.h"

#include "game/AI/AIStateContext.h"
#include "game/AI/IdleState.h"

#include <memory>

namespace game {

// Lane index 2 first aims for 2 + 1.0 = 3 s, later for 1.5 s.
void ThrowBallState::Enter(AIStateContext& context) {
    _hasThrown = false;
    _aimTimer = 0.0f;
    // The lanes' first throws are staggered.
    _aimTime = _throwCount == 0 ? static_cast<float>(context.Index()) + FIRST_AIM_BASE_TIME : AIM_TIME;
}

void ThrowBallState::Update(AIStateContext& context) {
    if (_throwCount >= context.MaxThrowCount()) {
        context.TransitionToState(std::make_unique<IdleState>());
        return;
    }
    _aimTimer += context.DeltaTime();
    if (!_hasThrown) {
        if (_aimTimer >= _aimTime) {
            ThrowBall(context);
            _aimTimer = 0.0f;
            _hasThrown = true;
        }
    } else if (_aimTimer > GIVE_UP_TIME) {
        context.TransitionToState(std::make_unique<IdleState>());
    }
}

void ThrowBallState::ThrowBall(AIStateContext& context) {
    if (!context.HasBall) return;
    context.ThrowBallAtTarget();
    context.TransitionToState(std::make_unique<IdleState>());
    // This write after the transition relies on the state staying alive until Update returns.
    _throwCount += 1;
}

}  // namespace game

/*
 * Restarts the timer and fires the trigger at entry, then adds up frame time until the duration is
 * reached and hands over to idling.
 */
#include "game/AI/TimedAnimationState.h"

#include "game/AI/AIStateContext.h"
#include "game/AI/IdleState.h"

#include <memory>

namespace game {

void TimedAnimationState::Enter(AIStateContext& context) {
    _timer = 0.0f;
    context.SetAnimationTrigger(_trigger);
}

void TimedAnimationState::Update(AIStateContext& context) {
    _timer += context.DeltaTime();
    if (_timer >= _duration) context.TransitionToState(std::make_unique<IdleState>());
}

}  // namespace game

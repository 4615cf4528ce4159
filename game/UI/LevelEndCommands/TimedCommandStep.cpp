/*
 * Adds up frame time to a delay and then completes the step, once per wait.
 */
#include "game/UI/LevelEndCommands/TimedCommandStep.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void TimedCommandStep::StartWaiting() {
    _timer = 0.0f;
    _isWaitingToComplete = true;
}

void TimedCommandStep::Update() {
    if (!_isWaitingToComplete) return;
    _timer += GetWorld().GetTime().DeltaTime();
    // With a delay of 2 and frames of 0.75 the third update, at 2.25, completes.
    if (_timer < _delayBeforeComplete) return;
    // Cleared before completing, so a new wait started from within CompleteCommand would not be
    // undone.
    _isWaitingToComplete = false;
    CompleteCommand();
}

}  // namespace game

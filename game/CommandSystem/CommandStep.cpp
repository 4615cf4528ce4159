/*
 * Marks a step done, then notifies the runner, so OnCompleted listeners run after any next step
 * has started.
 */
#include "game/CommandSystem/CommandStep.h"

#include "game/CommandSystem/CommandExecutioner.h"

namespace game {

void CommandStep::CompleteCommand() {
    _isCompleted = true;
    if (_executioner) _executioner->CommandCompleted();
    OnCompleted.Invoke();
}

}  // namespace game

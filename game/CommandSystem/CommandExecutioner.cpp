/*
 * Drives a list of steps by index: a start method resets the run, the first step executes, and
 * each CommandCompleted call moves to the next until the list ends. Update only counts down the
 * start delay; after that the steps themselves push the run forward. The waiting and executing
 * flags decide which of these two inputs is heeded.
 */
#include "game/CommandSystem/CommandExecutioner.h"

#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace game {

CommandExecutioner::CommandExecutioner(std::vector<CommandStep*> commands, float executionDelaySeconds)
    : _commands(std::move(commands)), _executionDelay(executionDelaySeconds) {}

void CommandExecutioner::OnCreate() {
    for (CommandStep* step : _commands)
        if (step) step->SetExecutioner(this);
    Reset();
}

void CommandExecutioner::Reset() {
    _currentDelayTime = 0.0f;
    _isWaitingToExecute = false;
    _isExecuting = false;
    _currentCommandIndex = -1;
    for (CommandStep* step : _commands)
        if (step) step->ResetCommand();
}

void CommandExecutioner::StartExecutionWithDelay() {
    Reset();
    if (_commands.empty()) return;
    _currentDelayTime = 0.0f;
    _isWaitingToExecute = true;
    OnStartExecution.Invoke();
}

void CommandExecutioner::StartExecution() {
    Reset();
    if (_commands.empty()) return;
    _currentCommandIndex = 0;
    _isExecuting = true;
    // The first step runs before OnStartExecution is raised, so steps that complete at once can
    // finish the run before its listeners hear of the start. The delayed start raises the event
    // when the wait begins.
    ExecuteCurrentCommand();
    OnStartExecution.Invoke();
}

// Keeps the index and does not touch the current step; if that step completes later,
// CommandCompleted ignores it.
void CommandExecutioner::StopExecution() {
    _isWaitingToExecute = false;
    _isExecuting = false;
}

void CommandExecutioner::Update() {
    if (!_isWaitingToExecute) return;
    _currentDelayTime += GetWorld().GetTime().DeltaTime();
    if (_currentDelayTime >= _executionDelay) {
        _isWaitingToExecute = false;
        // Set before the step runs, since a step completing inside Execute would otherwise be
        // ignored and the sequence would stall. Even a delay of 0 waits for the next Update.
        _isExecuting = true;
        _currentCommandIndex = 0;
        ExecuteCurrentCommand();
    }
}

void CommandExecutioner::ExecuteCurrentCommand() {
    if (_currentCommandIndex < 0 || _currentCommandIndex >= static_cast<int>(_commands.size())) return;
    // An empty entry holds the sequence there, as a step that never completes would.
    if (CommandStep* step = _commands[static_cast<size_t>(_currentCommandIndex)]) step->Execute();
}

void CommandExecutioner::CommandCompleted() {
    if (!_isExecuting) return;
    ++_currentCommandIndex;
    if (_currentCommandIndex < static_cast<int>(_commands.size())) {
        // Steps that complete inside Execute re-enter this method, so a chain of instant steps
        // nests one level deeper for each step.
        ExecuteCurrentCommand();
        return;
    }
    // Cleared before the event, so a listener can start a new run without this call overwriting
    // its state.
    _isExecuting = false;
    OnAllCommandsCompleted.Invoke();
}

int CommandExecutioner::GetCommandIndex(const CommandStep* step) const {
    auto found = std::find(_commands.begin(), _commands.end(), step);
    return found == _commands.end() ? -1 : static_cast<int>(found - _commands.begin());
}

void CommandExecutioner::SetCommandIndex(CommandStep* step, int index) {
    const int current = GetCommandIndex(step);
    if (current < 0) return;
    if (index == -1) index = static_cast<int>(_commands.size()) - 1;
    _commands.erase(_commands.begin() + current);
    // The list is one shorter after the erase, and its size is a valid insert position. With 4
    // steps, -1 becomes 3, the erase leaves 3 and the step goes to the end; 9 is clamped to 3 as
    // well.
    index = std::clamp(index, 0, static_cast<int>(_commands.size()));
    _commands.insert(_commands.begin() + index, step);
}

}  // namespace game

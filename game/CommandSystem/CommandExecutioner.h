#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class CommandStep;

// Runs an ordered list of steps one after another, after a start delay counted in game time.
// Steps are scene components that live as long as the runner; one runner serves many runs.
class CommandExecutioner : public engine::Component {
public:
    // The scene's step list; wiring (SetExecutioner on each step, then Reset) happens at creation.
    explicit CommandExecutioner(std::vector<CommandStep*> commands = {}, float executionDelaySeconds = 1.0f);

    void OnCreate() override;
    void Update() override;

    void StartExecutionWithDelay();
    void StartExecution();
    void StopExecution();
    // Called by a step's CompleteCommand: every completion while running advances by one.
    void CommandCompleted();
    void Reset();
    void ExecuteCurrentCommand();

    int GetCommandIndex(const CommandStep* step) const;
    // Moves a step to index; -1 means the last position (count - 1, computed before the move).
    void SetCommandIndex(CommandStep* step, int index);

    bool IsExecuting() const { return _isExecuting; }
    bool IsWaitingToExecute() const { return _isWaitingToExecute; }
    int CurrentCommandIndex() const { return _currentCommandIndex; }
    float ExecutionDelay() const { return _executionDelay; }
    void SetExecutionDelay(float seconds) { _executionDelay = seconds; }
    const std::vector<CommandStep*>& Commands() const { return _commands; }

    engine::HandlerList<void()> OnAllCommandsCompleted;
    engine::HandlerList<void()> OnStartExecution;

private:
    std::vector<CommandStep*> _commands;
    int _currentCommandIndex = -1;  // -1: nothing has run since the last reset
    bool _isExecuting = false;
    float _executionDelay = 1.0f;
    bool _isWaitingToExecute = false;
    float _currentDelayTime = 0.0f;
};

}  // namespace game

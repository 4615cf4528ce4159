#pragma once

#include "game/CommandSystem/ICommand.h"

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"

namespace game {

// Base of the scene-bound steps. A subclass overrides Execute to start its work and calls
// CompleteCommand when the work is done (at once, after a time, or when the player answered).
class CommandStep : public engine::Component, public ICommand {
public:
    void Execute() override {}
    bool IsCompleted() const override { return _isCompleted; }
    void SetExecutioner(CommandExecutioner* executioner) override { _executioner = executioner; }

    // Back to the start of a run; subclasses also undo what they show, then call the base.
    virtual void ResetCommand() { _isCompleted = false; }
    // Marks the step done and lets the runner start the next step, inside this call.
    virtual void CompleteCommand();

    // Raised each time the step completes.
    engine::HandlerList<void()> OnCompleted;

protected:
    CommandExecutioner* _executioner = nullptr;

private:
    bool _isCompleted = false;
};

}  // namespace game

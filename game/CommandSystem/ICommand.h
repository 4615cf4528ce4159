#pragma once

namespace game {

class CommandExecutioner;

// One step of a command sequence. A step decides for itself when it is done.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    // True once the step has completed in the current run.
    virtual bool IsCompleted() const = 0;
    virtual void SetExecutioner(CommandExecutioner* executioner) = 0;
};

}  // namespace game

#pragma once

#include "game/UI/LevelEndCommands/TimedCommandStep.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class NextWorldUIManager;

// Shows the world bar, fills it to the progress of the current world and completes after its
// delay of game time.
class NextWorldUIEnabler final : public TimedCommandStep {
public:
    NextWorldUIEnabler(engine::Handle<engine::GameObject> nextWorldUI,
                       engine::Handle<NextWorldUIManager> nextWorldUIManager,
                       float delayBeforeCompleteSeconds = DEFAULT_DELAY_SECONDS)
        : TimedCommandStep(delayBeforeCompleteSeconds),
          _nextWorldUI(nextWorldUI),
          _nextWorldUIManager(nextWorldUIManager) {}

    void Execute() override;
    void ResetCommand() override;

private:
    engine::Handle<engine::GameObject> _nextWorldUI;
    engine::Handle<NextWorldUIManager> _nextWorldUIManager;
};

}  // namespace game

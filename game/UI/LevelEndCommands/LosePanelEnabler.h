#pragma once

#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class GameFlow;

// The first step of a normal level end: after a loss it shows the place panel and waits for the
// lost button to complete it; after a win it completes at once. Completing hides the panel.
class LosePanelEnabler final : public CommandStep {
public:
    explicit LosePanelEnabler(engine::Handle<engine::GameObject> losePanel) : _losePanel(losePanel) {}

    void Construct(GameFlow& gameFlow) { _gameFlow = &gameFlow; }

    void Execute() override;
    void ResetCommand() override;
    void CompleteCommand() override;

private:
    void SetPanelActive(bool active);

    engine::Handle<engine::GameObject> _losePanel;
    GameFlow* _gameFlow = nullptr;
};

}  // namespace game

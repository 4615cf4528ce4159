#pragma once

#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// The last step of a level end: the continue button takes the place of `disableObject` (the
// buttons the player has answered), and the step completes at once.
class ContinueEnabler final : public CommandStep {
public:
    ContinueEnabler(engine::Handle<engine::GameObject> continueButton, engine::Handle<engine::GameObject> disableObject)
        : _continueButton(continueButton), _disableObject(disableObject) {}

    void Execute() override;
    void ResetCommand() override;

private:
    void ShowContinue(bool show);

    engine::Handle<engine::GameObject> _continueButton;
    engine::Handle<engine::GameObject> _disableObject;
};

}  // namespace game

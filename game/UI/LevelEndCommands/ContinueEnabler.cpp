/*
 * Switches two objects in opposite directions through one flag: Execute puts the continue button
 * up, and ResetCommand brings the other object back.
 */
#include "game/UI/LevelEndCommands/ContinueEnabler.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void ContinueEnabler::Execute() {
    engine::Log::Info("ContinueEnabler Execute");
    ShowContinue(true);
    CompleteCommand();
}

void ContinueEnabler::ResetCommand() {
    ShowContinue(false);
    CommandStep::ResetCommand();
}

// Each handle is checked by itself, so one can be absent and the other still switches.
void ContinueEnabler::ShowContinue(bool show) {
    if (engine::GameObject* button = _continueButton.Get()) button->SetActive(show);
    if (engine::GameObject* other = _disableObject.Get()) other->SetActive(!show);
}

}  // namespace game

/*
 * Hands each click to CompleteOnce together with the step behind the handle.
 */
#include "game/UI/LostButton.h"

#include "game/UI/StepCompletion.h"

namespace game {

void LostButton::OnClick() { CompleteOnce(_losePanelEnabler.Get()); }

}  // namespace game

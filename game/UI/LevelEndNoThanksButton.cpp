/*
 * Listens to its button while enabled, and on a click locks both buttons before completing the
 * step it was given.
 */
#include "game/UI/LevelEndNoThanksButton.h"

#include "game/UI/StepCompletion.h"

#include "engine/ui/Button.h"

namespace game {

void LevelEndNoThanksButton::OnEnable() {
    engine::Button* button = _button.Get();
    if (!button) return;
    _click = button->OnClick().Subscribe(engine::Delegate<void()>::Bind<&LevelEndNoThanksButton::OnClick>(*this));
    // Lifts the lock an earlier click left on this button; the rewarded one is not touched here.
    button->SetInteractable(true);
}

void LevelEndNoThanksButton::OnDisable() { _click.Reset(); }

void LevelEndNoThanksButton::OnClick() {
    if (engine::Button* rewarded = _rewardedButton.Get()) rewarded->SetInteractable(false);
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    CompleteOnce(_levelEndCommand.Get());
}

}  // namespace game

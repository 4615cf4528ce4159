/*
 * Runs one claim from the click to the completion of the level end step. OnClick locks both
 * buttons and asks the multiplier handler for an advertisement; if none starts, the step completes
 * at once, otherwise Finish completes it on the close or the display failure. Construct has to run
 * before a click, because the subscriptions need the event aggregator.
 */
#include "game/UI/RewardedClaimButton.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/UI/StepCompletion.h"
#include "game/UI/TicketMultiplierHandler.h"

#include "engine/ui/Button.h"

namespace game {

void RewardedClaimButton::Construct(IEventAggregator& eventAggregator, IMonetizationService& monetizationService) {
    _eventAggregator = &eventAggregator;
    _monetizationService = &monetizationService;
}

void RewardedClaimButton::OnEnable() {
    BaseButton::OnEnable();
    // Undoes the lock that the last claim put on this button.
    if (engine::Button* button = GetButton()) button->SetInteractable(true);
}

void RewardedClaimButton::OnClick() {
    // A further click while an advertisement is pending must not trigger the handler again.
    if (_isClicked) return;
    if (engine::Button* noThanks = _noThanksButton.Get()) noThanks->SetInteractable(false);
    // One claim per level end, whatever its advertisement brings.
    if (engine::Button* button = GetButton()) button->SetInteractable(false);
    _isClicked = true;
    TicketMultiplierHandler* handler = _ticketMultiplierHandler.Get();
    // A missing handler counts as no advertisement, so the level end can still go on.
    if (!handler || !handler->TriggerRewardedAdAndSubscribeReward()) {
        CompleteOnce(_levelEndCommand.Get());
        _isClicked = false;
        return;
    }
    _hidden = _eventAggregator->Subscribe<RewardedAdHiddenEvent, &RewardedClaimButton::OnRewardedAdHidden>(*this);
    _failed = _eventAggregator
                  ->Subscribe<RewardedAdFailedToDisplayEvent, &RewardedClaimButton::OnRewardedAdFailedToDisplay>(*this);
}

void RewardedClaimButton::OnRewardedAdHidden(const RewardedAdHiddenEventArgs&) { Finish(); }

void RewardedClaimButton::OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs&) { Finish(); }

// Listening and the clicked flag are cleared before the step completes, so whatever the completion
// sets off finds this button idle.
void RewardedClaimButton::Finish() {
    _hidden.Reset();
    _failed.Reset();
    _isClicked = false;
    CompleteOnce(_levelEndCommand.Get());
}

}  // namespace game

/*
 * Trades a rewarded advertisement for a fresh opponent search. OnClick subscribes to the three
 * outcomes only after the service accepts the request, so a refused click leaves nothing to undo.
 * The reward changes the game state, while the close or a display failure ends the listening.
 * Construct has to run before the first click.
 */
#include "game/UI/RematchButton.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/Monetization/IMonetizationService.h"

namespace game {

void RematchButton::Construct(GameFlow& gameFlow, IMonetizationService& monetizationService,
                              IEventAggregator& eventAggregator) {
    _gameFlow = &gameFlow;
    _monetizationService = &monetizationService;
    _eventAggregator = &eventAggregator;
}

void RematchButton::OnClick() {
    if (!_monetizationService->ShowRewardedAd({.Context = AD_CONTEXT, .Reward = AD_REWARD})) return;
    _reward = _eventAggregator->Subscribe<RewardedAdReceivedRewardEvent, &RematchButton::OnRewardedAdCompleted>(*this);
    _hidden = _eventAggregator->Subscribe<RewardedAdHiddenEvent, &RematchButton::OnRewardedAdHidden>(*this);
    _failed = _eventAggregator->Subscribe<RewardedAdFailedToDisplayEvent, &RematchButton::OnRewardedAdFailedToDisplay>(
        *this);
}

// Ends only its own subscription; the other two stay until the advertisement closes or fails to
// display.
void RematchButton::OnRewardedAdCompleted(const RewardedAdReceivedRewardEventArgs&) {
    _reward.Reset();  // one rematch per advertisement
    _gameFlow->Fsm().ChangeState(GameStateType::MainMenu);
    _gameFlow->Fsm().ChangeState(GameStateType::SearchPlayer);
}

void RematchButton::OnRewardedAdHidden(const RewardedAdHiddenEventArgs&) { StopListening(); }

void RematchButton::OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs&) { StopListening(); }

// Drops the reward subscription too: after a close without a reward, the reward of some later
// advertisement would otherwise start a rematch.
void RematchButton::StopListening() {
    _reward.Reset();
    _hidden.Reset();
    _failed.Reset();
}

}  // namespace game

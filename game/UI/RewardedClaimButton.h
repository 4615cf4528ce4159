#pragma once

#include "game/UI/BaseButton.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace game {

class CommandStep;
class IEventAggregator;
class IMonetizationService;
class TicketMultiplierHandler;
struct RewardedAdFailedToDisplayEventArgs;
struct RewardedAdHiddenEventArgs;

// The claim button of the ticket multiplier: stops the arrow and asks for a rewarded
// advertisement that multiplies the tickets. Its step completes at once when none is shown,
// otherwise at the advertisement's close or display failure. Once clicked it, and the no-thanks
// button, stay non-interactable until they are enabled again at the next level end.
class RewardedClaimButton final : public BaseButton {
public:
    RewardedClaimButton(engine::Handle<TicketMultiplierHandler> ticketMultiplierHandler,
                        engine::Handle<CommandStep> levelEndCommand, engine::Handle<engine::Button> noThanksButton)
        : _ticketMultiplierHandler(ticketMultiplierHandler),
          _levelEndCommand(levelEndCommand),
          _noThanksButton(noThanksButton) {}

    void Construct(IEventAggregator& eventAggregator, IMonetizationService& monetizationService);

    void OnEnable() override;
    void OnClick() override;

    void OnRewardedAdHidden(const RewardedAdHiddenEventArgs& args);

    // From the click until the advertisement's outcome.
    bool IsClicked() const { return _isClicked; }

private:
    void OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs& args);
    void Finish();

    engine::Handle<TicketMultiplierHandler> _ticketMultiplierHandler;
    engine::Handle<CommandStep> _levelEndCommand;
    engine::Handle<engine::Button> _noThanksButton;
    IEventAggregator* _eventAggregator = nullptr;
    IMonetizationService* _monetizationService = nullptr;
    bool _isClicked = false;
    // From an accepted advertisement until its close or display failure.
    engine::Subscription _hidden;
    engine::Subscription _failed;
};

}  // namespace game

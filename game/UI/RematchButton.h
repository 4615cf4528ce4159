#pragma once

#include "game/UI/BaseButton.h"

#include "engine/core/Subscription.h"

namespace game {

class GameFlow;
class IEventAggregator;
class IMonetizationService;
struct RewardedAdFailedToDisplayEventArgs;
struct RewardedAdHiddenEventArgs;
struct RewardedAdReceivedRewardEventArgs;

// After a loss: a rewarded advertisement whose reward starts a new opponent search on the board
// of the current index at once (through the main menu, which rebuilds the board and sends the
// opponents away). Without a ready advertisement, or without a reward, nothing changes.
class RematchButton final : public BaseButton {
public:
    static constexpr const char* AD_CONTEXT = "level_failed";
    static constexpr const char* AD_REWARD = "retry";

    void Construct(GameFlow& gameFlow, IMonetizationService& monetizationService, IEventAggregator& eventAggregator);

    void OnClick() override;

    void OnRewardedAdCompleted(const RewardedAdReceivedRewardEventArgs& args);
    void OnRewardedAdHidden(const RewardedAdHiddenEventArgs& args);

private:
    void OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs& args);
    void StopListening();

    GameFlow* _gameFlow = nullptr;
    IMonetizationService* _monetizationService = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    // From an accepted advertisement until its outcome.
    engine::Subscription _reward;
    engine::Subscription _hidden;
    engine::Subscription _failed;
};

}  // namespace game

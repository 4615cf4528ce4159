#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class IEventAggregator;
class IMonetizationService;
class LevelEndTicketDataManager;
struct RewardedAdFailedToDisplayEventArgs;
struct RewardedAdHiddenEventArgs;
struct RewardedAdReceivedRewardEventArgs;

// The ticket multiplier of the level end: an arrow swinging over the multipliers, stopped by a
// claim, whose rewarded advertisement multiplies the level's TicketAmount by the multiplier the
// arrow points at. It applies at most once per advertisement and listens only from an accepted
// request until its reward, close or display failure (or until it is disabled).
class TicketMultiplierHandler final : public engine::Component {
public:
    static constexpr float ARROW_ANGLE = 42.0f;   // degrees to either side
    static constexpr float SWING_SECONDS = 1.0f;  // one way
    static constexpr const char* AD_CONTEXT = "level_end";
    static constexpr const char* AD_REWARD = "ticket_multiplier";

    TicketMultiplierHandler(engine::Handle<LevelEndTicketDataManager> levelEndTicketDataManager,
                            engine::Handle<engine::GameObject> arrow)
        : _levelEndTicketDataManager(levelEndTicketDataManager), _arrow(arrow) {}

    void Construct(IMonetizationService& monetizationService, IEventAggregator& eventAggregator);

    void OnDisable() override;

    // The arrow jumps to +42 degrees about z and swings to -42 and back, each way in 1 s with a
    // cubic ease-in-out, until stopped.
    void ExecuteArrowAnimation();
    // Stops the arrow where it stands and asks for a rewarded advertisement; true when one was
    // accepted, and the reward is then awaited.
    bool TriggerRewardedAdAndSubscribeReward();
    // The multiplier under the arrow (see the table in the source).
    int32_t GetTicketMultiplier() const;
    void OnRewardedAdCompleted(const RewardedAdReceivedRewardEventArgs& args);

    // 0 until the first reward; then the multiplier of the last one.
    int32_t CurrentTicketMultiplier() const { return _currentTicketMultiplier; }
    void SetCurrentTicketMultiplier(int32_t multiplier) { _currentTicketMultiplier = multiplier; }

    bool IsSwinging() const { return _arrowTween.IsActive(); }

private:
    void OnRewardedAdHidden(const RewardedAdHiddenEventArgs& args);
    void OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs& args);
    void StopArrow();
    void StopListening();

    engine::Handle<LevelEndTicketDataManager> _levelEndTicketDataManager;
    engine::Handle<engine::GameObject> _arrow;
    IMonetizationService* _monetizationService = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    int32_t _currentTicketMultiplier = 0;
    engine::TweenHandle _arrowTween;
    // From an accepted request until its outcome.
    engine::Subscription _reward;
    engine::Subscription _hidden;
    engine::Subscription _failed;
};

}  // namespace game

/*
 * Swings an arrow, freezes it at a claim and reads its angle as a multiplier once the
 * advertisement has paid out. ExecuteArrowAnimation starts the swing,
 * TriggerRewardedAdAndSubscribeReward stops it and opens three subscriptions, and whichever
 * outcome arrives first closes all three. The multiplier is not stored at the claim: it is read
 * from the arrow when the reward arrives, so the arrow must stay still in between.
 */
#include "game/UI/TicketMultiplierHandler.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/Score/LevelEndTicketDataManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void TicketMultiplierHandler::Construct(IMonetizationService& monetizationService, IEventAggregator& eventAggregator) {
    _monetizationService = &monetizationService;
    _eventAggregator = &eventAggregator;
}

void TicketMultiplierHandler::OnDisable() {
    StopArrow();
    StopListening();
}

void TicketMultiplierHandler::ExecuteArrowAnimation() {
    engine::GameObject* arrow = _arrow.Get();
    if (!arrow) return;
    // The old tween goes first, or two endless tweens would turn the same transform.
    StopArrow();
    engine::Transform& transform = arrow->GetTransform();
    transform.SetLocalEulerAngles({0.0f, 0.0f, ARROW_ANGLE});
    engine::TweenRunner* tweens = arrow->GetWorld().GetSystem<engine::TweenRunner>();
    // Without a tween runner the arrow rests at +42, which pays 2.
    if (!tweens) return;
    _arrowTween = tweens->RotateLocal(transform, {0.0f, 0.0f, -ARROW_ANGLE}, SWING_SECONDS)
                      .SetEase(engine::Ease::InOutCubic)
                      .SetLoops(-1, engine::LoopType::Yoyo);
}

bool TicketMultiplierHandler::TriggerRewardedAdAndSubscribeReward() {
    // Stopped before the request, so the angle at the claim is the one that pays. A refused
    // request leaves the arrow standing until ExecuteArrowAnimation is called again.
    StopArrow();
    if (!_monetizationService->ShowRewardedAd({.Context = AD_CONTEXT, .Reward = AD_REWARD})) return false;
    _reward = _eventAggregator
                  ->Subscribe<RewardedAdReceivedRewardEvent, &TicketMultiplierHandler::OnRewardedAdCompleted>(*this);
    _hidden = _eventAggregator->Subscribe<RewardedAdHiddenEvent, &TicketMultiplierHandler::OnRewardedAdHidden>(*this);
    _failed = _eventAggregator
                  ->Subscribe<RewardedAdFailedToDisplayEvent, &TicketMultiplierHandler::OnRewardedAdFailedToDisplay>(
                      *this);
    return true;
}

int32_t TicketMultiplierHandler::GetTicketMultiplier() const {
    const engine::GameObject* arrow = _arrow.Get();
    float a = arrow ? arrow->GetTransform().LocalEulerAngles().z : 0.0f;
    // Angles above 180 become negative to match the table: 330 turns into -30, which pays 3.
    // Without an arrow the angle is 0, which pays 5.
    if (a > 180.0f) a -= 360.0f;
    // The rotation is kept as a quaternion: read back, a set angle may be off in its last bits,
    // which would move it across a bound of the table.
    a = std::round(a * 1000.0f) / 1000.0f;
    // The bounds are not symmetric: +42 pays 2 but -42 pays 1, +31 pays 2 but -31 pays 3, +18.5
    // pays 3 but -18.5 pays 4.
    if ((a >= 31.0f && a <= 42.0f) || (a > -42.0f && a < -31.0f)) return 2;
    if ((a >= 18.5f && a < 31.0f) || (a >= -31.0f && a < -18.5f)) return 3;
    if ((a >= -18.5f && a < -6.0f) || (a > 6.0f && a < 18.5f)) return 4;
    if (a >= -6.0f && a <= 6.0f) return 5;
    return 1;
}

void TicketMultiplierHandler::OnRewardedAdCompleted(const RewardedAdReceivedRewardEventArgs&) {
    // Dropped before the amount changes, so a second reward event cannot multiply it again.
    StopListening();
    _currentTicketMultiplier = GetTicketMultiplier();
    engine::Log::Info(fmt::format("CurrentTicketMultiplier: {0}", _currentTicketMultiplier));
    if (LevelEndTicketDataManager* tickets = _levelEndTicketDataManager.Get()) {
        // Kept within the balance's range rather than wrapping round.
        const int64_t multiplied = static_cast<int64_t>(tickets->TicketAmount()) * _currentTicketMultiplier;
        // The product is formed in 64 bits: 500,000,000 times 5 is 2,500,000,000, which is stored
        // as 2,147,483,647.
        tickets->SetTicketAmount(static_cast<int32_t>(
            std::clamp<int64_t>(multiplied, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    }
}

void TicketMultiplierHandler::OnRewardedAdHidden(const RewardedAdHiddenEventArgs&) { StopListening(); }

void TicketMultiplierHandler::OnRewardedAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs&) {
    StopListening();
}

void TicketMultiplierHandler::StopArrow() { _arrowTween.Kill(); }

void TicketMultiplierHandler::StopListening() {
    _reward.Reset();
    _hidden.Reset();
    _failed.Reset();
}

}  // namespace game

/*
 * Pays tickets for a watched advertisement and enforces the wait between payouts. A loaded record
 * holds the last claim time, and the queries, checks and presses measure elapsed time from it. A
 * press leads to an advertisement request, and an accepted request opens three temporary
 * subscriptions whose callbacks pay out or end the wait. Paying restarts the cooldown, after which
 * the per-frame check watches for its end. The shared record pointer stays null until the load
 * finishes, so code reached before then tests it first.
 */
#include "game/FreeTicketReward/FreeTicketRewardManager.h"

#include "game/Core/IUtcClock.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/FreeTicketReward/FreeTicketRewardData.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/Query/IQueryService.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Detach.h"

#include <fmt/format.h>

#include <limits>

namespace game {
namespace {

// The check compares whole seconds, so 120.0f becomes the integer 120 here.
constexpr int64_t COOLDOWN_SECONDS = static_cast<int64_t>(FreeTicketRewardManager::COOLDOWN_DURATION);

}  // namespace

FreeTicketRewardManager::~FreeTicketRewardManager() = default;

void FreeTicketRewardManager::Construct(IEventAggregator& eventAggregator, IMonetizationService& monetizationService,
                                        ISaveSystem& saveSystem, IQueryService& queryService, IUtcClock& clock) {
    _eventAggregator = &eventAggregator;
    _monetizationService = &monetizationService;
    _saveSystem = &saveSystem;
    _queryService = &queryService;
    _clock = &clock;
}

void FreeTicketRewardManager::OnCreate() {
    StartRoutine(LoadData(), "FreeTicketRewardManager.LoadData");
    _queryService->RegisterHandler<&FreeTicketRewardManager::HandleGetStatusQuery>(*this);
    _watchAdForReward = _eventAggregator->Subscribe<WatchAdForRewardEvent, &FreeTicketRewardManager::WatchAdForReward>(
        *this);
}

void FreeTicketRewardManager::Start() { CheckRewardAvailability(); }

void FreeTicketRewardManager::Update() {
    // Polling runs only during a cooldown. Once a check finds the reward available, this condition
    // stays false until a payout clears the flag.
    if (_rewardData && !_rewardData->IsRewardAvailable) CheckRewardAvailability();
}

void FreeTicketRewardManager::OnDestroy() {
    // The handler was registered with this component as its target, so it has to be removed before
    // the component goes away.
    _queryService->UnregisterHandler<&FreeTicketRewardManager::HandleGetStatusQuery>(*this);
    _watchAdForReward.Reset();
    StopListening();
}

engine::Task<void> FreeTicketRewardManager::LoadData() {
    engine::Task<std::shared_ptr<FreeTicketRewardData>> load = _saveSystem->Load<FreeTicketRewardData>();
    _rewardData = co_await std::move(load);
    // The check in Start does nothing if the record is still loading, so the first effective one
    // may be this.
    CheckRewardAvailability();
}

int64_t FreeTicketRewardManager::Now() const { return _clock->UtcNow().ToUnixSeconds(); }

int64_t FreeTicketRewardManager::SecondsSinceClaim() {
    const int64_t now = Now();
    int64_t& claimed = _rewardData->LastRewardTimestamp;
    // The reference points into the record, so the correction below persists. With a claim at 1000
    // and a clock at 400, the plain difference would be -600 and the wait 720 s; moving the claim
    // to 400 gives 0 elapsed and a wait of 120 s.
    if (claimed > now) {
        engine::Log::Warning(
            fmt::format("Free tickets claimed at {} of a clock now at {}: counted as claimed now", claimed, now));
        claimed = now;
        SaveData();
    }
    // Only a damaged record, far before 1970, could make the difference overflow.
    if (claimed < 0 && now > std::numeric_limits<int64_t>::max() + claimed) return std::numeric_limits<int64_t>::max();
    return now - claimed;
}

void FreeTicketRewardManager::CheckRewardAvailability() {
    if (!_rewardData) return;
    const bool available = SecondsSinceClaim() >= COOLDOWN_SECONDS;
    // The comparison needs the old flag, so it must come before the assignment.
    const bool changed = available != _rewardData->IsRewardAvailable;
    _rewardData->IsRewardAvailable = available;
    if (!changed && _rewardData->LastRewardTimestamp != 0) return;

    _eventAggregator->Publish<FreeTicketRewardAvailabilityChangedEvent>({.IsAvailable = available});
    engine::Log::Info(fmt::format("Reward availability changed: {0}", available ? "True" : "False"));
    SaveData();
}

float FreeTicketRewardManager::GetRemainingCooldown() {
    if (!_rewardData || _rewardData->LastRewardTimestamp == 0) return 0.0f;
    const auto elapsed = static_cast<float>(SecondsSinceClaim());
    // 45 s after a claim this gives 75; after 500 s it gives -380, which is clamped to 0. At
    // exactly 120 s it is 0, which agrees with the >= in CheckRewardAvailability.
    float remaining = COOLDOWN_DURATION - elapsed;
    if (remaining < 0.0f) remaining = 0.0f;
    engine::Log::Info(fmt::format("Remaining cooldown: {0}", remaining));
    return remaining;
}

bool FreeTicketRewardManager::IsRewardAvailable() { return _rewardData && GetRemainingCooldown() <= 0.0f; }

void FreeTicketRewardManager::SaveData() {
    if (_rewardData) engine::Detach(_saveSystem->Save(_rewardData), "Saving the free-ticket reward");
}

GetFreeTicketRewardStatusResponse FreeTicketRewardManager::HandleGetStatusQuery(
    const GetFreeTicketRewardStatusRequest&) {
    const float remaining = GetRemainingCooldown();
    return {.IsAvailable = _rewardData && remaining <= 0.0f, .RemainingCooldown = remaining};
}

void FreeTicketRewardManager::WatchAdForReward(const WatchAdForRewardArgs&) {
    // A second press while the advertisement is up would hand the front a second request.
    if (IsWaitingForAd()) return;
    if (!_rewardData || GetRemainingCooldown() > 0.0f) return;
    if (!_monetizationService->ShowRewardedAd({.Context = "main_menu", .Reward = "ticket_reward"})) return;

    // Subscribing only after the request was accepted means a refused one leaves nothing pending,
    // and the next press can try again.
    _adReward = _eventAggregator->Subscribe<RewardedAdReceivedRewardEvent, &FreeTicketRewardManager::OnRewardReceived>(
        *this);
    _adHidden = _eventAggregator->Subscribe<RewardedAdHiddenEvent, &FreeTicketRewardManager::OnAdHidden>(*this);
    _adFailedToDisplay =
        _eventAggregator->Subscribe<RewardedAdFailedToDisplayEvent, &FreeTicketRewardManager::OnAdFailedToDisplay>(
            *this);
}

void FreeTicketRewardManager::OnRewardReceived(const RewardedAdReceivedRewardEventArgs&) { OnRewardedAdCompleted(); }

// The front reports a granted reward before the close, so a rewarded close has paid already.
void FreeTicketRewardManager::OnAdHidden(const RewardedAdHiddenEventArgs&) { StopListening(); }

void FreeTicketRewardManager::OnAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs&) { StopListening(); }

// The record needs no null test here: the subscription leading to this method is made only after
// WatchAdForReward has seen it loaded.
void FreeTicketRewardManager::OnRewardedAdCompleted() {
    _eventAggregator->Publish<CurrencyAddedEvent>({.Cost = {.Currency = _currencyData, .Cost = REWARD_AMOUNT}});
    _rewardData->LastRewardTimestamp = Now();
    // Clearing the flag directly restarts the polling in Update. It also means the next check sees
    // no change, so the start of a cooldown is announced by the claimed event alone.
    _rewardData->IsRewardAvailable = false;
    SaveData();
    // Published after the claim time is set, so a listener that queries the status in response
    // reads the new cooldown and not the old availability.
    _eventAggregator->Publish<FreeTicketRewardClaimedEvent>({.Amount = REWARD_AMOUNT});
    // Once per request: the close still ends the wait.
    _adReward.Reset();
}

void FreeTicketRewardManager::StopListening() {
    _adReward.Reset();
    _adHidden.Reset();
    _adFailedToDisplay.Reset();
}

}  // namespace game

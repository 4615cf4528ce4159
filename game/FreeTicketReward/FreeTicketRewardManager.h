#pragma once

#include "game/Query/InGame/RewardQueries.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>

namespace game {

class IEventAggregator;
class IMonetizationService;
class IQueryService;
class ISaveSystem;
class IUtcClock;
struct CurrencyDataSO;
struct FreeTicketRewardData;
struct RewardedAdFailedToDisplayEventArgs;
struct RewardedAdHiddenEventArgs;
struct RewardedAdReceivedRewardEventArgs;
struct WatchAdForRewardArgs;

// The free-ticket reward: REWARD_AMOUNT tickets for one rewarded advertisement, at most once per
// COOLDOWN_DURATION seconds of wall-clock time, counted in whole UTC Unix seconds of the clock.
// A scene component of the user-interface scene.
//
// At creation it starts loading FreeTicketRewardData, answers GetFreeTicketRewardStatusRequest
// and listens to WatchAdForRewardEvent until it is destroyed. Until the record has loaded the
// reward is not available: the status answers false with 0 s, no check runs, a press does
// nothing. A check (at start, after the load, and each frame while unavailable) publishes
// FreeTicketRewardAvailabilityChangedEvent, logs "Reward availability changed: True" (or False)
// and saves when the availability flips, and at every check of a record never claimed. A claim
// time later than now (the clock was set back) counts as a claim now and is saved so, so no
// wait is ever longer than COOLDOWN_DURATION.
//
// A press (WatchAdForRewardEvent) while its own advertisement is pending, or during the
// cooldown, does nothing. Otherwise it asks the advertising front for a rewarded advertisement
// ("main_menu", "ticket_reward"); once accepted, the first RewardedAdReceivedRewardEvent before
// that advertisement is hidden or fails to display pays: CurrencyAddedEvent with the tickets,
// the claim time saved, then FreeTicketRewardClaimedEvent. A close without a reward or a display
// failure pays nothing and leaves the reward available. Main thread only.
class FreeTicketRewardManager final : public engine::Component {
public:
    static constexpr int32_t REWARD_AMOUNT = 200;
    static constexpr float COOLDOWN_DURATION = 120.0f;  // seconds between claims

    // currencyData: the ticket currency, which the data assets own.
    explicit FreeTicketRewardManager(const CurrencyDataSO& currencyData) : _currencyData(&currencyData) {}
    ~FreeTicketRewardManager() override;

    void Construct(IEventAggregator& eventAggregator, IMonetizationService& monetizationService,
                   ISaveSystem& saveSystem, IQueryService& queryService, IUtcClock& clock);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Seconds until the next claim; 0 before the load and for a record never claimed. Logs
    // "Remaining cooldown: <seconds>" otherwise.
    float GetRemainingCooldown();
    bool IsRewardAvailable();
    // Starts the write of the live record and does not wait for it.
    void SaveData();

    GetFreeTicketRewardStatusResponse HandleGetStatusQuery(const GetFreeTicketRewardStatusRequest& request);
    void WatchAdForReward(const WatchAdForRewardArgs& args);

    bool IsLoaded() const { return _rewardData != nullptr; }
    // A rewarded advertisement it asked for has not closed or failed yet.
    bool IsWaitingForAd() const { return _adHidden.IsActive(); }

private:
    engine::Task<void> LoadData();
    void CheckRewardAvailability();
    int64_t SecondsSinceClaim();
    int64_t Now() const;
    void OnRewardReceived(const RewardedAdReceivedRewardEventArgs& args);
    void OnAdHidden(const RewardedAdHiddenEventArgs& args);
    void OnAdFailedToDisplay(const RewardedAdFailedToDisplayEventArgs& args);
    void OnRewardedAdCompleted();
    void StopListening();

    std::shared_ptr<FreeTicketRewardData> _rewardData;  // the live record; null until loaded
    IEventAggregator* _eventAggregator = nullptr;
    IMonetizationService* _monetizationService = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    IQueryService* _queryService = nullptr;
    IUtcClock* _clock = nullptr;
    const CurrencyDataSO* _currencyData;
    engine::Subscription _watchAdForReward;  // from creation to destruction
    // While an accepted advertisement has not closed; the reward's only until it has paid once.
    engine::Subscription _adReward;
    engine::Subscription _adHidden;
    engine::Subscription _adFailedToDisplay;
};

}  // namespace game

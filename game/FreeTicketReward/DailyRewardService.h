#pragma once

#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace game {

class IEventAggregator;
class ISaveSystem;
class IUtcClock;
struct DailyRewardConfig;
struct DailyRewardState;

// Grants the daily currencies and items on the first launch of each calendar day, in local
// time. A service of the root scope: created with the scope, it starts loading DailyRewardState
// at once. Tickets go to the wallet as CurrencyAddedEvent, items to the inventory as
// AddItemEvent (equipped at once); an item already owned is refused by the inventory and the
// rest is still granted. Both must be listening before the grant. Main thread only.
class DailyRewardService {
public:
    DailyRewardService() = default;
    virtual ~DailyRewardService();
    DailyRewardService(const DailyRewardService&) = delete;
    DailyRewardService& operator=(const DailyRewardService&) = delete;

    // All must outlive the service.
    void Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem, const DailyRewardConfig& config,
                   IUtcClock& clock);

    // Called once per launch by start-up, before the game scenes load; returns at once. When the
    // local date is later than the last grant's, grants, then stores now as the grant's time
    // and saves (not awaited). Before the state has loaded, the check runs once when it has,
    // however often it was called meanwhile.
    virtual void CheckAndGiveDailyRewards();
    // Publishes the configured grant, currencies first, each list in its order.
    void GiveDailyRewards();

    bool IsLoaded() const { return _state != nullptr; }

private:
    engine::Task<void> LoadState();
    void CheckNow();

    IEventAggregator* _eventAggregator = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    const DailyRewardConfig* _config = nullptr;
    IUtcClock* _clock = nullptr;
    std::shared_ptr<DailyRewardState> _state;  // the live record; null until loaded
    bool _checkWaiting = false;                // a check was asked for before the load completed
    engine::RoutineOwner _routines;            // last: the load ends before what it touches
};

}  // namespace game

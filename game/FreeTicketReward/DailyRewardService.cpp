/*
 * Grants the reward when the local date has moved past the stored one. Construct starts loading
 * the record; a check that arrives earlier only sets a flag, which LoadState honours once the
 * record is there, while later checks run directly. CheckNow then publishes the grant, updates the
 * shared record and starts saving it.
 */
#include "game/FreeTicketReward/DailyRewardService.h"

#include "game/Core/IUtcClock.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/FreeTicketReward/DailyRewardConfig.h"
#include "game/FreeTicketReward/DailyRewardState.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/tasks/Detach.h"

#include <fmt/format.h>

namespace game {
namespace {

// A stored time without an offset counts as local, as the default does.
DateTime LocalDateOf(const DateTime& time) {
    // The conversion must come before the time of day is dropped: at two hours ahead of UTC, 23:30
    // UTC on the 9th belongs to the 10th.
    return (time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time).Date();
}

}  // namespace

DailyRewardService::~DailyRewardService() = default;

void DailyRewardService::Construct(IEventAggregator& eventAggregator, ISaveSystem& saveSystem,
                                   const DailyRewardConfig& config, IUtcClock& clock) {
    _eventAggregator = &eventAggregator;
    _saveSystem = &saveSystem;
    _config = &config;
    _clock = &clock;
    // Started last because LoadState needs the save system and, through a waiting check, the other
    // three pointers.
    _routines.Start(LoadState(), "DailyRewardService.LoadState");
}

engine::Task<void> DailyRewardService::LoadState() {
    engine::Task<std::shared_ptr<DailyRewardState>> load = _saveSystem->Load<DailyRewardState>();
    _state = co_await std::move(load);
    if (_checkWaiting) {
        _checkWaiting = false;
        CheckNow();
    }
}

void DailyRewardService::CheckAndGiveDailyRewards() {
    if (!_state) {
        _checkWaiting = true;
        return;
    }
    CheckNow();
}

void DailyRewardService::CheckNow() {
    const DateTime now = _clock->UtcNow().ToLocalTime();
    // Only a later date passes. With a last grant on the 10th, the 9th and 10th return here, so a
    // clock set back grants nothing; the 13th grants once, not three times.
    if (now.Date().Ticks() <= LocalDateOf(_state->LastGrantDate).Ticks()) return;
    GiveDailyRewards();
    // Set before saving so that the saved record carries it, and a second check on the same day
    // stops above even if the save is still running.
    _state->LastGrantDate = now;
    engine::Log::Info(fmt::format("Daily reward granted for {}", now.Date().ToIsoString().substr(0, 10)));
    engine::Detach(_saveSystem->Save(_state), "Saving the daily reward state");
}

void DailyRewardService::GiveDailyRewards() {
    for (const DailyCurrencyReward& reward : _config->DailyCurrencyRewards)
        _eventAggregator->Publish<CurrencyAddedEvent>({.Cost = reward.Currency});
    for (const DailyItemReward& reward : _config->DailyItemRewards) {
        _eventAggregator->Publish<Inventory::Events::AddItemEvent>(
            {.ItemId = reward.Item->ItemId(), .AutoEquip = true});
    }
}

}  // namespace game

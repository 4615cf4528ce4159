/*
 * Keeps the button and its label in step with the reward's status. UpdateUIState is the one place
 * that reads the real status; between those reads Update runs a local countdown, which avoids a
 * query per tick. A click is only published as an event, and the resulting claim or availability
 * change comes back as another event that triggers a fresh read.
 */
#include "game/FreeTicketReward/UI/FreeTicketRewardUIManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/RewardQueries.h"

#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void FreeTicketRewardUIManager::Construct(IEventAggregator& eventAggregator, IQueryService& queryService,
                                          engine::Scheduler& scheduler, const engine::Time& time) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _scheduler = &scheduler;
    _time = &time;
}

void FreeTicketRewardUIManager::Start() { StartRoutine(BindAfterDelay(), "FreeTicketRewardUIManager.Bind"); }

engine::Task<void> FreeTicketRewardUIManager::BindAfterDelay() {
    co_await _scheduler->Delay(BIND_DELAY_SECONDS);
    // The button is reached through a handle that can come back empty; in that case the click
    // stays unbound and the rest still works.
    if (engine::Button* button = _watchAdButton.Get()) {
        _click = button->OnClick().Subscribe(
            engine::Delegate<void()>::Bind<&FreeTicketRewardUIManager::OnWatchAdClicked>(*this));
    }
    _availabilityChanged = _eventAggregator->Subscribe<FreeTicketRewardAvailabilityChangedEvent,
                                                       &FreeTicketRewardUIManager::OnAvailabilityChanged>(*this);
    _claimed = _eventAggregator->Subscribe<FreeTicketRewardClaimedEvent, &FreeTicketRewardUIManager::OnClaimed>(*this);
    // Changes announced before the subscriptions above were made went unheard, so the status is
    // read once after them.
    UpdateUIState();
}

void FreeTicketRewardUIManager::Update() {
    const double now = _time->GameTime();
    if (now < _nextUpdateTime) return;
    // Counted from the current time, so a late frame delays the following ticks instead of causing
    // several at once.
    _nextUpdateTime = now + UPDATE_INTERVAL;
    if (_isAvailable) return;
    _remainingCooldown -= 1.0f;
    // The members start as unavailable with a wait of 0, so the first tick already lands here and
    // queries, even before the bind. The query overwrites the flag set below: if the reward still
    // has 1 s to go, the countdown resumes from that second.
    if (_remainingCooldown <= 0.0f) {
        _isAvailable = true;
        UpdateUIState();
    } else {
        UpdateCooldownText(_remainingCooldown);
    }
}

void FreeTicketRewardUIManager::OnWatchAdClicked() { _eventAggregator->Publish<WatchAdForRewardEvent>({}); }

void FreeTicketRewardUIManager::UpdateUIState() {
    const auto status = _queryService->Query<GetFreeTicketRewardStatusResponse>(GetFreeTicketRewardStatusRequest{});
    _remainingCooldown = status.RemainingCooldown;
    _isAvailable = status.IsAvailable;
    if (engine::Button* button = _watchAdButton.Get()) button->SetInteractable(status.IsAvailable);
    if (status.IsAvailable) {
        if (engine::Text* text = _cooldownText.Get()) text->SetText(READY_TEXT);
    } else {
        UpdateCooldownText(_remainingCooldown);
    }
}

// Both parts round down: 119.5 s gives 1 minute and 59 seconds, shown as "01:59".
std::string FreeTicketRewardUIManager::FormatCooldown(float seconds) {
    const auto minutes = static_cast<int32_t>(std::floor(seconds / 60.0f));
    const auto rest = static_cast<int32_t>(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void FreeTicketRewardUIManager::UpdateCooldownText(float seconds) {
    if (engine::Text* text = _cooldownText.Get()) text->SetText(FormatCooldown(seconds));
}

void FreeTicketRewardUIManager::OnAvailabilityChanged(const FreeTicketRewardAvailabilityChangedArgs&) {
    UpdateUIState();
}

void FreeTicketRewardUIManager::OnClaimed(const FreeTicketRewardClaimedArgs&) { UpdateUIState(); }

}  // namespace game

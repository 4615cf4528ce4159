/*
 * Plays the part of an advertising client with timers and random draws instead of a network.
 * Loads, shows and countdowns run as coroutines held in _routines, and listeners are notified only
 * after a wait, so no notification arrives inside the call that caused it. A load fills
 * _loadedAdUnitId, a successful show uses it up and fills _showing, and skipping or closing
 * empties _showing again.
 */
#include "game/Monetization/SimulatedAdNetwork.h"

#include "game/Monetization/AdUnitSettings.h"

#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// The chances of the random behaviour, in percent.
constexpr int LOAD_FILL_CHANCE = 80;
constexpr int DISPLAY_FAILURE_CHANCE = 15;
// Drawn only after the display draw has passed: of 100 random shows about 85 are displayed, 17 of
// those pay nothing and 68 pay.
constexpr int NO_REWARD_CHANCE = 20;  // of the advertisements displayed

const AdRewardInfo REWARD{.Label = "reward", .Amount = 1};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(engine::Scheduler& scheduler, const engine::Time& time,
                                       engine::Settings& settings, engine::Random random,
                                       SimulatedAdBehaviour behaviour)
    : _scheduler(&scheduler), _time(&time), _settings(&settings), _random(std::move(random)), _behaviour(behaviour) {
    // Done at construction, so the identifiers are in the store before the advertising front reads
    // them at its start.
    IssueUnitIds();
}

void SimulatedAdNetwork::Start() {
    Later([this] { _notifications.SdkInitialized.Invoke(); });
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) { _routines.Start(LoadAfterDelay(adUnitId)); }

// Takes the identifier by value: the coroutine outlives the call, and a reference could dangle by
// the end of the delay.
engine::Task<void> SimulatedAdNetwork::LoadAfterDelay(std::string adUnitId) {
    co_await _scheduler->RealDelay(LOAD_DELAY_SECONDS);
    AdErrorInfo error;
    if (!IsKnownUnit(adUnitId)) {
        error.Message = "Unknown ad unit";
    } else if (_behaviour == SimulatedAdBehaviour::NoFill ||
               (_behaviour == SimulatedAdBehaviour::Random && !Draw(LOAD_FILL_CHANCE))) {
        error.Message = "No fill";
    }
    // An empty message stands for success throughout this class, so every failure branch has to
    // set a text.
    if (!error.Message.empty()) {
        _notifications.RewardedAdLoadFailed.Invoke(adUnitId, error);
        co_return;
    }
    _loadedAdUnitId = adUnitId;
    _notifications.RewardedAdLoaded.Invoke(adUnitId, ImpressionOf(adUnitId));
}

void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    const AdImpressionInfo info = ImpressionOf(adUnitId);
    AdErrorInfo error;
    // The random draw comes last, so a request refused for another reason uses up no random
    // number. An empty _loadedAdUnitId differs from every string, so "nothing loaded" falls into
    // the second branch.
    if (_showing) {
        error.Message = "An advertisement is already showing";
    } else if (_loadedAdUnitId != adUnitId) {
        error.Message = "No advertisement loaded";
    } else if (_behaviour == SimulatedAdBehaviour::Fail ||
               (_behaviour == SimulatedAdBehaviour::Random && Draw(DISPLAY_FAILURE_CHANCE))) {
        error.Message = "Display failed";
    }
    if (!error.Message.empty()) {
        Later([this, adUnitId, error, info] { _notifications.RewardedAdDisplayFailed.Invoke(adUnitId, error, info); });
        return;
    }
    // One load serves one show; the next show needs a new load.
    _loadedAdUnitId.reset();
    Showing showing;
    showing.id = _nextShowId++;
    showing.adUnitId = adUnitId;
    showing.info = info;
    showing.countdownEndsAt = _time->RealTimeSinceStartup() + COUNTDOWN_SECONDS;
    // The outcome is fixed when the show starts, and a number is drawn only for the random
    // behaviour.
    showing.paysReward = _behaviour != SimulatedAdBehaviour::NoReward &&
                         !(_behaviour == SimulatedAdBehaviour::Random && Draw(NO_REWARD_CHANCE));
    _showing = showing;
    // Both go out in one delivery, which guarantees that the payment is reported after the
    // display.
    Later([this, adUnitId, info] {
        _notifications.RewardedAdDisplayed.Invoke(adUnitId, info);
        _notifications.RewardedAdRevenuePaid.Invoke(adUnitId, info);
    });
    _routines.Start(RunCountdown(showing.id));
}

engine::Task<void> SimulatedAdNetwork::RunCountdown(uint64_t showId) {
    co_await _scheduler->RealDelay(COUNTDOWN_SECONDS);
    // The number tells shows apart: if show 4 is skipped and show 5 begins before the old
    // countdown ends, the coroutine of show 4 finds 5 here and stops without paying.
    if (!_showing || _showing->id != showId) co_return;  // skipped
    // Set before the reward goes out, so a handler that asks for SecondsLeft gets 0.
    _showing->countdownOver = true;
    if (!_showing->paysReward) co_return;
    _showing->rewarded = true;
    _notifications.RewardedAdReceivedReward.Invoke(_showing->adUnitId, REWARD, _showing->info);
}

double SimulatedAdNetwork::SecondsLeft() const {
    if (!_showing || _showing->countdownOver) return 0.0;
    // The clock can pass the end before the countdown coroutine wakes; an end at 30.0 read at 30.2
    // gives 0, not -0.2.
    return std::max(_showing->countdownEndsAt - _time->RealTimeSinceStartup(), 0.0);
}

void SimulatedAdNetwork::Skip() {
    // Leaving early empties _showing, and that is what makes the waiting countdown give up the
    // reward.
    if (_showing && !_showing->countdownOver) Hide();
}

void SimulatedAdNetwork::Close() {
    if (CanClose()) Hide();
}

void SimulatedAdNetwork::Click() {
    if (!_showing) return;
    Later([this, adUnitId = _showing->adUnitId, info = _showing->info] {
        _notifications.RewardedAdClicked.Invoke(adUnitId, info);
    });
}

// Callers have to check that something is showing. The values are copied into the callback before
// the reset destroys them.
void SimulatedAdNetwork::Hide() {
    Later([this, adUnitId = _showing->adUnitId, info = _showing->info] {
        _notifications.RewardedAdHidden.Invoke(adUnitId, info);
    });
    _showing.reset();
}

void SimulatedAdNetwork::Later(std::function<void()> notify) { _routines.Start(Deliver(std::move(notify))); }

// Waiting for the next frame lets the causing call return first, which the client's contract
// requires.
engine::Task<void> SimulatedAdNetwork::Deliver(std::function<void()> notify) {
    co_await _scheduler->NextFrame();
    notify();
}

bool SimulatedAdNetwork::IsKnownUnit(const std::string& adUnitId) const {
    return !adUnitId.empty() && (adUnitId == _settings->GetString(ANDROID_REWARDED_UNIT_ID_KEY) ||
                                 adUnitId == _settings->GetString(IOS_REWARDED_UNIT_ID_KEY));
}

// A chance of 80 succeeds for the numbers 0 to 79.
bool SimulatedAdNetwork::Draw(int chancePercent) { return _random.Range(0, 100) < chancePercent; }

void SimulatedAdNetwork::IssueUnitIds() {
    bool issued = false;
    for (const char* key : {ANDROID_REWARDED_UNIT_ID_KEY, IOS_REWARDED_UNIT_ID_KEY}) {
        // Identifiers already stored are kept, so they stay the same from one start to the next.
        if (!_settings->GetString(key).empty()) continue;
        // Padded with zeros to 16 digits: 255 becomes 00000000000000ff.
        _settings->SetString(key, fmt::format("{:016x}", _random.NextU64()));
        issued = true;
    }
    if (issued) _settings->Save();
}

AdImpressionInfo SimulatedAdNetwork::ImpressionOf(const std::string& adUnitId) const {
    return {.NetworkName = NETWORK_NAME, .AdUnitIdentifier = adUnitId, .Revenue = REVENUE_PER_IMPRESSION};
}

}  // namespace game

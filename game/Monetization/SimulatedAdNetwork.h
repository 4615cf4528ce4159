#pragma once

#include "game/Monetization/IAdClient.h"
#include "game/Monetization/SimulatedAdBehaviour.h"

#include "engine/platform/Random.h"
#include "engine/tasks/RoutineOwner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Scheduler;
class Settings;
class Time;
}  // namespace engine

namespace game {

// The advertising network inside the program. It starts at the next frame, loads an
// advertisement after LOAD_DELAY_SECONDS of real time, and shows it full screen (the overlay
// reads it): a countdown of COUNTDOWN_SECONDS of real, unscaled time, then the reward and the
// close button; skipping before that closes without a reward. The behaviour decides which of
// these happen. Every notification goes out on the main thread at a later frame than the call
// that caused it.
//
// The network issues the unit identifiers: when the settings store holds none under
// android_rewarded_unit_id or ios_rewarded_unit_id, it writes one there (16 lower-case
// hexadecimal characters), and it serves only those units.
class SimulatedAdNetwork final : public IAdClient {
public:
    static constexpr const char* NETWORK_NAME = "SimulatedNetwork";
    static constexpr double LOAD_DELAY_SECONDS = 1.0;
    static constexpr double COUNTDOWN_SECONDS = 5.0;
    static constexpr double REVENUE_PER_IMPRESSION = 0.0125;

    SimulatedAdNetwork(engine::Scheduler& scheduler, const engine::Time& time, engine::Settings& settings,
                       engine::Random random, SimulatedAdBehaviour behaviour);

    AdClientNotifications& Notifications() override { return _notifications; }
    void Start() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    SimulatedAdBehaviour Behaviour() const { return _behaviour; }

    // What the overlay shows: an advertisement is on screen from "displayed" until it is skipped
    // or closed.
    bool IsShowing() const { return _showing.has_value(); }
    // Real seconds until the countdown ends; 0 when it is over or nothing shows.
    double SecondsLeft() const;
    // The countdown is over: the close button replaces the skip button.
    bool CanClose() const { return _showing && _showing->countdownOver; }
    // The countdown ended with a reward.
    bool HasRewarded() const { return _showing && _showing->rewarded; }

    // The overlay's buttons. Skip before the countdown ends, Close after it; each closes
    // the advertisement. Click is a press on the advertisement itself.
    void Skip();
    void Close();
    void Click();

private:
    struct Showing {
        uint64_t id = 0;
        std::string adUnitId;
        AdImpressionInfo info;
        double countdownEndsAt = 0.0;  // real time since start-up
        bool paysReward = true;
        bool countdownOver = false;
        bool rewarded = false;
    };

    engine::Task<void> Deliver(std::function<void()> notify);
    engine::Task<void> LoadAfterDelay(std::string adUnitId);
    engine::Task<void> RunCountdown(uint64_t showId);
    void Later(std::function<void()> notify);
    void Hide();
    bool IsKnownUnit(const std::string& adUnitId) const;
    bool Draw(int chancePercent);
    void IssueUnitIds();
    AdImpressionInfo ImpressionOf(const std::string& adUnitId) const;

    engine::Scheduler* _scheduler;
    const engine::Time* _time;
    engine::Settings* _settings;
    engine::Random _random;  // its own draws, so that advertising never shifts the match's sequence
    SimulatedAdBehaviour _behaviour;
    AdClientNotifications _notifications;
    std::optional<std::string> _loadedAdUnitId;  // one advertisement loaded at a time
    std::optional<Showing> _showing;
    uint64_t _nextShowId = 1;
    engine::RoutineOwner _routines;  // last: they end before the state they touch
};

}  // namespace game

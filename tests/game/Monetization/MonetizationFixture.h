/*
 * Sets up the monetization front on a fake advertising client, with real settings, time, platform
 * information and event bus. The fixture stores the unit ids, constructs the front and offers
 * helpers that bring it to the initialised or loaded state. TestAdCaller plays the game code that
 * asks for an advertisement: it listens to the bus from an accepted request until the
 * advertisement is hidden or fails to display.
 */
#pragma once

#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Monetization/AdUnitSettings.h"
#include "game/Monetization/MonetizationService.h"
#include "tests/game/Monetization/FakeAdClient.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace game::test {

// A claim-like caller that follows the rewarded contract: it pays its own reward once per
// accepted request and only while it waits for it.
class TestAdCaller {
public:
    TestAdCaller(IMonetizationService& front, IEventAggregator& events) : _front(&front), _events(&events) {}

    // Subscribes only once the front has accepted, so a refused request leaves no listener and
    // changes no state. The outcome events must come after ShowRewardedAd has returned, or they
    // would be missed.
    bool Request() {
        if (!_front->ShowRewardedAd({.Context = "level_end", .Reward = "ticket_multiplier"})) return false;
        _rewardedThisRequest = false;
        _reward = _events->Subscribe<RewardedAdReceivedRewardEvent, &TestAdCaller::OnReward>(*this);
        _hidden = _events->Subscribe<RewardedAdHiddenEvent, &TestAdCaller::OnHidden>(*this);
        _failed = _events->Subscribe<RewardedAdFailedToDisplayEvent, &TestAdCaller::OnFailed>(*this);
        return true;
    }
    // The hidden subscription lives exactly as long as an accepted request is open, so it doubles
    // as the waiting state.
    bool IsWaiting() const { return _hidden.IsActive(); }

    int paid = 0;
    int finished = 0;

private:
    void OnReward(const RewardedAdReceivedRewardEventArgs&) {
        // A reward event repeated within one request pays once; the next accepted request clears
        // the flag.
        if (_rewardedThisRequest) return;
        _rewardedThisRequest = true;
        ++paid;
    }
    void OnHidden(const RewardedAdHiddenEventArgs&) { Finish(); }
    void OnFailed(const RewardedAdFailedToDisplayEventArgs&) { Finish(); }
    // Dropping all three subscriptions ends the request, so a reward event that arrives after the
    // close is not paid.
    void Finish() {
        _reward.Reset();
        _hidden.Reset();
        _failed.Reset();
        ++finished;
    }

    IMonetizationService* _front;
    IEventAggregator* _events;
    bool _rewardedThisRequest = false;
    engine::Subscription _reward;
    engine::Subscription _hidden;
    engine::Subscription _failed;
};

// The front on a fake client, the rewarded unit for every platform but Android set.
class MonetizationFixture : public ::testing::Test {
protected:
    MonetizationFixture() {
        // The two platforms get different ids, so a test can tell which one was chosen. Both are
        // stored before the front is constructed with the settings.
        settings.SetString(IOS_REWARDED_UNIT_ID_KEY, client.unit);
        settings.SetString(ANDROID_REWARDED_UNIT_ID_KEY, "fedcba9876543210");
        platform.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        front.Construct(events, client, settings, time, platform);
    }

    void Initialize() {
        engine::Task<void> initialization = front.InitializeAsync();
        // No loop drives the task here, so it must be complete when InitializeAsync returns.
        // Result then passes on an exception that the task may hold.
        ASSERT_TRUE(initialization.IsDone());
        initialization.Result();
    }

    // Initialised, started and with an advertisement loaded.
    void InitializeAndLoad() {
        Initialize();
        client.Started();
        client.Loaded();
        // Clears the traces of the set-up, so tests see only their own log lines and client calls.
        // Events already received by a test's listeners are not cleared.
        log.Clear();
        client.calls.clear();
    }

    EventAggregator events;
    FakeAdClient client;
    engine::Settings settings;
    engine::Time time;
    engine::PlatformInfo platform;
    // Declared after the services it is constructed with, so it is destroyed before them.
    MonetizationService front;
    engine::LogCapture log;
};

}  // namespace game::test

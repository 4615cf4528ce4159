/*
 * Stands in for the advertising client so that tests control both directions. Calls made by the
 * code under test are written to `calls` in order, and nothing is answered by itself: the test
 * raises each notification through a helper such as Loaded or Hidden. The helpers use the current
 * `unit`, so a test that changes it also changes what later notifications carry.
 */
#pragma once

#include "game/Monetization/IAdClient.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game::test {

// An advertising client that the test drives: it records the calls, and the test raises each
// notification by hand.
class FakeAdClient final : public IAdClient {
public:
    // Returns the member that the helpers below invoke, so handlers added through this reference
    // are the ones they reach.
    AdClientNotifications& Notifications() override { return notifications; }
    void Start() override {
        // Recorded before the throw, so a failed start still counts as an attempt.
        calls.push_back("start");
        if (!startFailure.empty()) throw std::runtime_error(startFailure);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { calls.push_back("load " + adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { calls.push_back("show " + adUnitId); }

    // Revenue is zero unless given; only Clicked and RevenuePaid pass one on.
    AdImpressionInfo Impression(double revenue = 0.0) const { return {"TestNetwork", unit, revenue}; }

    // The notifications, with this client's unit.
    void Started() { notifications.SdkInitialized.Invoke(); }
    void Loaded() { notifications.RewardedAdLoaded.Invoke(unit, Impression()); }
    void LoadFailed() { notifications.RewardedAdLoadFailed.Invoke(unit, {"no fill"}); }
    void Displayed() { notifications.RewardedAdDisplayed.Invoke(unit, Impression()); }
    void Rewarded() { notifications.RewardedAdReceivedReward.Invoke(unit, {"coins", 5}, Impression()); }
    void Clicked(double revenue) { notifications.RewardedAdClicked.Invoke(unit, Impression(revenue)); }
    void RevenuePaid(double revenue) { notifications.RewardedAdRevenuePaid.Invoke(unit, Impression(revenue)); }
    void Hidden() { notifications.RewardedAdHidden.Invoke(unit, Impression()); }
    void DisplayFailed() { notifications.RewardedAdDisplayFailed.Invoke(unit, {"broken creative"}, Impression()); }

    AdClientNotifications notifications;
    std::vector<std::string> calls;
    std::string startFailure;  // non-empty: Start throws it
    std::string unit = "0123456789abcdef";
};

}  // namespace game::test

#pragma once

#include "game/Monetization/AdShowContext.h"
#include "game/Monetization/IAdService.h"
#include "game/SharedTypes/AnalyticsParameterMap.h"

#include "engine/core/Subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class PlatformInfo;
class Time;
}  // namespace engine

namespace game {

class IAdClient;
class IEventAggregator;
struct AdErrorInfo;
struct AdImpressionInfo;
struct AdRewardInfo;

// The rewarded format: loads one advertisement at a time, shows it on request, stops game time
// (time scale 0) while it is on screen, and reports every step on the event bus with the
// analytics events "AdShow", "AdClick", "AdComplete" and "AdFail".
//
// Not ready at first; loading once the client has started and after every close; ready once
// loaded; accepted and then on screen until hidden or failed. A load or display failure is not
// retried: no rewarded advertisement until the next launch.
class RewardedAdService final : public IAdService {
public:
    RewardedAdService(IEventAggregator& eventAggregator, std::string adUnitId, IAdClient& client, engine::Time& time,
                      const engine::PlatformInfo& platform);

    // Hangs the handlers on the client's notifications; completes at once.
    engine::Task<void> InitializeAsync() override;
    bool IsAdReady() const override { return _isRewardedAdReady; }

    // True when a loaded advertisement was handed to the client. While an accepted one has not
    // closed or failed, or none is loaded, logs "Rewarded ad is not ready" and answers false.
    bool ShowAd(AdShowContext context);

    // The context of the last accepted request, completed by the notifications since.
    const std::optional<AdShowContext>& CurrentAdShowContext() const { return _currentAdShowContext; }

private:
    void OnSdkInitialized();
    void OnRewardedAdLoaded(const std::string& adUnitId, const AdImpressionInfo& info);
    void OnRewardedAdFailedToLoad(const std::string& adUnitId, const AdErrorInfo& error);
    void OnRewardedAdDisplayed(const std::string& adUnitId, const AdImpressionInfo& info);
    void OnRewardedAdHidden(const std::string& adUnitId, const AdImpressionInfo& info);
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const AdRewardInfo& reward,
                                    const AdImpressionInfo& info);
    void OnRewardedAdFailedToDisplay(const std::string& adUnitId, const AdErrorInfo& error,
                                     const AdImpressionInfo& info);
    void OnRewardedAdClicked(const std::string& adUnitId, const AdImpressionInfo& info);
    void OnRewardedAdRevenuePaid(const std::string& adUnitId, const AdImpressionInfo& info);

    // Provider, unit and revenue of the current context from the client's report; the context,
    // or null before the first accepted request.
    AdShowContext* TakeImpression(const AdImpressionInfo& info, bool withRevenue);
    void SendAnalytics(const char* eventName, AnalyticsParameterMap parameters);
    void ResumeGameTime();

    IEventAggregator* _eventAggregator;
    bool _isRewardedAdReady = false;
    bool _isShowing = false;        // accepted, until hidden or display failed
    bool _stoppedGameTime = false;  // this format set the time scale to 0
    std::string _adUnitId;
    std::optional<AdShowContext> _currentAdShowContext;
    IAdClient* _client;
    engine::Time* _time;
    const engine::PlatformInfo* _platform;
    std::vector<engine::Subscription> _notifications;
};

}  // namespace game

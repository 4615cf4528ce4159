/*
 * Turns the client's rewarded notifications into game events, analytics and the state that decides
 * whether a show is accepted. InitializeAsync hangs the handlers; the client's start notification
 * then triggers the first load, and each close triggers the next. ShowAd stores the request's
 * context, and later notifications fill in that same context before its analytics go out. The
 * ready flag, the showing flag and the context are shared by the handlers, so their order of
 * updates matters.
 */
#include "game/Monetization/RewardedAdService.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Monetization/IAdClient.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/time/Time.h"

namespace game {
namespace {

constexpr const char* REWARDED_AD_TYPE = "rewarded";

// Method is named by the caller, while List and Target are deduced, so one helper serves
// signatures from no arguments (SdkInitialized) to three (display failure).
template <auto Method, class List, class Target>
engine::Subscription Hang(List& list, Target& target) {
    return list.Subscribe(List::Handler::template Bind<Method>(target));
}

}  // namespace

RewardedAdService::RewardedAdService(IEventAggregator& eventAggregator, std::string adUnitId, IAdClient& client,
                                     engine::Time& time, const engine::PlatformInfo& platform)
    : _eventAggregator(&eventAggregator),
      _adUnitId(std::move(adUnitId)),
      _client(&client),
      _time(&time),
      _platform(&platform) {}

// Meant to run once per object: a second run would add a second set of subscriptions, and one
// close would then ask for two loads.
engine::Task<void> RewardedAdService::InitializeAsync() {
    AdClientNotifications& client = _client->Notifications();
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdLoaded>(client.RewardedAdLoaded, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdFailedToLoad>(client.RewardedAdLoadFailed, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdDisplayed>(client.RewardedAdDisplayed, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdHidden>(client.RewardedAdHidden, *this));
    _notifications.push_back(
        Hang<&RewardedAdService::OnRewardedAdReceivedReward>(client.RewardedAdReceivedReward, *this));
    _notifications.push_back(
        Hang<&RewardedAdService::OnRewardedAdFailedToDisplay>(client.RewardedAdDisplayFailed, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdClicked>(client.RewardedAdClicked, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnRewardedAdRevenuePaid>(client.RewardedAdRevenuePaid, *this));
    _notifications.push_back(Hang<&RewardedAdService::OnSdkInitialized>(client.SdkInitialized, *this));
    co_return;
}

bool RewardedAdService::ShowAd(AdShowContext context) {
    // Until the accepted advertisement closes or fails, a second caller would share its reward.
    if (!_isRewardedAdReady || _isShowing) {
        engine::Log::Warning("Rewarded ad is not ready");
        return false;
    }
    context.AdType = REWARDED_AD_TYPE;
    // Replaces the whole record, so the provider, revenue and failure text of the previous request
    // do not leak into this one. Context and flag are in place before the client is called, ready
    // for its notifications.
    _currentAdShowContext = std::move(context);
    _isShowing = true;
    _client->ShowRewardedAd(_adUnitId);
    return true;
}

// The first load waits for this notification, because the client has to be running before it is
// asked for an advertisement.
void RewardedAdService::OnSdkInitialized() { _client->LoadRewardedAd(_adUnitId); }

void RewardedAdService::OnRewardedAdLoaded(const std::string& adUnitId, const AdImpressionInfo&) {
    _isRewardedAdReady = true;
    _eventAggregator->Publish<RewardedAdLoadedEvent>({.AdUnitId = adUnitId});
}

void RewardedAdService::OnRewardedAdFailedToLoad(const std::string& adUnitId, const AdErrorInfo& error) {
    _isRewardedAdReady = false;
    _eventAggregator->Publish<RewardedAdFailedToLoadEvent>({.AdUnitId = adUnitId, .ErrorInfo = error});
}

void RewardedAdService::OnRewardedAdDisplayed(const std::string& adUnitId, const AdImpressionInfo& info) {
    _time->SetTimeScale(0.0f);
    // Remembered so that a display failure restores the time scale only when this class has
    // stopped it.
    _stoppedGameTime = true;
    _eventAggregator->Publish<RewardedAdDisplayedEvent>({.AdUnitId = adUnitId});
    // Revenue is not taken here; "AdShow" does not carry it, and the context keeps its value until
    // a click or a payment reports one.
    if (AdShowContext* c = TakeImpression(info, false)) {
        SendAnalytics("AdShow", {{"context", c->Context},
                                 {"reward", c->Reward},
                                 {"provider", c->Provider},
                                 {"ad_type", c->AdType},
                                 {"ad_unit_id", c->AdUnitId}});
    }
}

void RewardedAdService::OnRewardedAdReceivedReward(const std::string& adUnitId, const AdRewardInfo& reward,
                                                   const AdImpressionInfo&) {
    // Only passed on. The showing flag stays set, so the next request has to wait for the close
    // even after the reward has come.
    _eventAggregator->Publish<RewardedAdReceivedRewardEvent>({.AdUnitId = adUnitId, .Reward = reward});
}

void RewardedAdService::OnRewardedAdClicked(const std::string&, const AdImpressionInfo& info) {
    // Without a network the click is dropped entirely: no analytics event, and the context stays
    // as it was.
    if (_platform->Reachability() == engine::NetworkReachability::NotReachable) return;
    if (AdShowContext* c = TakeImpression(info, true)) {
        SendAnalytics("AdClick", {{"context", c->Context},
                                  {"reward", c->Reward},
                                  {"provider", c->Provider},
                                  {"ad_type", c->AdType},
                                  {"revenue", c->Revenue},
                                  {"ad_unit_id", c->AdUnitId}});
    }
}

void RewardedAdService::OnRewardedAdRevenuePaid(const std::string&, const AdImpressionInfo& info) {
    // Follows the payment report, not the reward or the close. The simulated network sends it
    // right after the display, so "AdComplete" can go out while the advertisement is on screen and
    // even when no reward follows.
    if (AdShowContext* c = TakeImpression(info, true)) {
        SendAnalytics("AdComplete", {{"context", c->Context},
                                     {"reward", c->Reward},
                                     {"ad_type", c->AdType},
                                     {"provider", c->Provider},
                                     {"revenue", c->Revenue},
                                     {"ad_unit_id", c->AdUnitId}});
    }
}

void RewardedAdService::OnRewardedAdHidden(const std::string& adUnitId, const AdImpressionInfo&) {
    ResumeGameTime();
    // Both flags are cleared before the load and the event. A listener that asks for another show
    // at once is refused until the new load has reported success, which sets the ready flag again.
    _isRewardedAdReady = false;
    _isShowing = false;
    _client->LoadRewardedAd(adUnitId);
    _eventAggregator->Publish<RewardedAdHiddenEvent>({.AdUnitId = adUnitId});
}

void RewardedAdService::OnRewardedAdFailedToDisplay(const std::string& adUnitId, const AdErrorInfo& error,
                                                    const AdImpressionInfo& info) {
    // Unlike the close, no load follows here, so the ready flag stays false and later requests are
    // refused.
    _isRewardedAdReady = false;
    _isShowing = false;
    // Game time stopped only if the advertisement was displayed before it failed.
    if (_stoppedGameTime) ResumeGameTime();
    _eventAggregator->Publish<RewardedAdFailedToDisplayEvent>({.AdUnitId = adUnitId, .ErrorInfo = error});
    if (AdShowContext* c = TakeImpression(info, false)) {
        // Written through the pointer into the stored context, so CurrentAdShowContext shows the
        // reason until the next accepted request replaces it.
        c->ReasonOfFailure = error.Message;
        SendAnalytics("AdFail", {{"context", c->Context},
                                 {"reward", c->Reward},
                                 {"provider", c->Provider},
                                 {"ad_type", c->AdType},
                                 {"reason", c->ReasonOfFailure}});
    }
}

void RewardedAdService::ResumeGameTime() {
    // Sets the fixed scale 1, not the value that was in force before the display.
    _time->SetTimeScale(1.0f);
    _stoppedGameTime = false;
}

// Returns a pointer into the member, not a copy. The context is kept after the close, so a report
// that arrives late is counted for the last accepted request.
AdShowContext* RewardedAdService::TakeImpression(const AdImpressionInfo& info, bool withRevenue) {
    if (!_currentAdShowContext) return nullptr;
    _currentAdShowContext->Provider = info.NetworkName;
    _currentAdShowContext->AdUnitId = info.AdUnitIdentifier;
    if (withRevenue) _currentAdShowContext->Revenue = static_cast<float>(info.Revenue);
    return &*_currentAdShowContext;
}

void RewardedAdService::SendAnalytics(const char* eventName, AnalyticsParameterMap parameters) {
    _eventAggregator->Publish<AnalyticsEvent>({.eventName = eventName, .eventValue = std::move(parameters)});
}

}  // namespace game

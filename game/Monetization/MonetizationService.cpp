/*
 * Brings the advertising client up once and then passes show requests to the rewarded format.
 * InitializeAsync reads the unit identifier, starts the client and creates the format, which hangs
 * its handlers on the client. Until that has happened, ShowRewardedAd refuses requests itself;
 * afterwards the format decides. Construct has to run before InitializeAsync.
 */
#include "game/Monetization/MonetizationService.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Monetization/AdUnitSettings.h"
#include "game/Monetization/IAdClient.h"
#include "game/Monetization/RewardedAdService.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/Settings.h"

#include <exception>

namespace game {

MonetizationService::MonetizationService() = default;
MonetizationService::~MonetizationService() = default;

void MonetizationService::Construct(IEventAggregator& eventAggregator, IAdClient& client, engine::Settings& settings,
                                    engine::Time& time, engine::PlatformInfo& platform) {
    _eventAggregator = &eventAggregator;
    _client = &client;
    _settings = &settings;
    _time = &time;
    _platform = &platform;
}

engine::Task<void> MonetizationService::InitializeAsync() {
    // A second run would announce start-up again and hang a second set of handlers.
    if (_initializationRan) co_return;
    // Set before the work and its wait, so a call made while the first is still suspended returns
    // too.
    _initializationRan = true;
    try {
        const bool android = _platform->PlatformName() == "Android";
        // Read once: the format gets its own copy, so a later change of the setting does not reach
        // it.
        _rewardedAdUnitId = _settings->GetString(android ? ANDROID_REWARDED_UNIT_ID_KEY : IOS_REWARDED_UNIT_ID_KEY);
        _eventAggregator->Publish<BootstrapEvent>({.stepNumber = 1, .stepName = "analytics_sdk_initialized"});
        // Started before the handlers exist. This relies on the client's promise to notify only
        // after the call has returned, and on the format hanging its handlers without waiting.
        _client->Start();
        _rewardedAdService = std::make_unique<RewardedAdService>(*_eventAggregator, _rewardedAdUnitId, *_client, *_time,
                                                                 *_platform);
        engine::Task<void> rewarded = _rewardedAdService->InitializeAsync();
        co_await std::move(rewarded);
        _eventAggregator->Publish<BootstrapEvent>({.stepNumber = 2, .stepName = "ads_sdk_initialized"});
        _eventAggregator->Publish<BootstrapEvent>({.stepNumber = 3, .stepName = "pass_to_menu"});
        _eventAggregator->Publish<BootstrapEvent>({.stepNumber = 4, .stepName = "pass_to_menu_completed"});
        _isInitialized = true;
        engine::Log::Info("MonetizationService initialized successfully");
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to initialize MonetizationService: ") + error.what());
    }
}

bool MonetizationService::ShowRewardedAd(AdShowContext context) {
    // Still null before start-up and after a start that threw, so both cases end in a refusal.
    if (!_rewardedAdService) {
        engine::Log::Warning("Rewarded ad is not ready");
        return false;
    }
    return _rewardedAdService->ShowAd(std::move(context));
}

}  // namespace game

#pragma once

#include "game/Monetization/IMonetizationService.h"

#include <memory>
#include <string>

namespace engine {
class PlatformInfo;
class Settings;
class Time;
}  // namespace engine

namespace game {

class IAdClient;
class IEventAggregator;
class RewardedAdService;

// The advertising front: starts the client, keeps the rewarded format and forwards show
// requests to it. Only rewarded advertisements are displayed. The unit identifier comes from
// the settings store (android_rewarded_unit_id on Android, ios_rewarded_unit_id elsewhere).
class MonetizationService final : public IMonetizationService {
public:
    MonetizationService();
    ~MonetizationService() override;

    void Construct(IEventAggregator& eventAggregator, IAdClient& client, engine::Settings& settings, engine::Time& time,
                   engine::PlatformInfo& platform);

    // Publishes BootstrapEvent steps 1 to 4 around the client's start. A failure is logged as
    // "Failed to initialize MonetizationService: <message>" and the front stays uninitialised;
    // either way a later call returns at once.
    engine::Task<void> InitializeAsync() override;
    bool ShowRewardedAd(AdShowContext context) override;
    bool ShowInterstitialAd(AdShowContext) override { return false; }
    void ShowBannerAd(AdShowContext) override {}
    void HideBannerAd(AdShowContext) override {}

    bool IsInitialized() const { return _isInitialized; }
    // Null before start-up created it.
    RewardedAdService* RewardedAds() const { return _rewardedAdService.get(); }

private:
    IEventAggregator* _eventAggregator = nullptr;
    IAdClient* _client = nullptr;
    engine::Settings* _settings = nullptr;
    engine::Time* _time = nullptr;
    engine::PlatformInfo* _platform = nullptr;
    std::unique_ptr<RewardedAdService> _rewardedAdService;
    bool _isInitialized = false;
    bool _initializationRan = false;  // set at the first call, whatever its outcome
    std::string _rewardedAdUnitId;
};

}  // namespace game

#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Scheduler;
class Slider;
}  // namespace engine

namespace game {

class CloudServicesGate;
class DailyRewardService;
class IMonetizationService;
class IRemoteConfigService;
class InventoryService;
class SceneLoader;
class WalletManager;

// The start-up sequence of the first scene: loading screen, service initialisation one after
// another, the wallet's load, the daily grant, then the game scenes and the notification request.
class Bootstrap final : public engine::Component {
public:
    // How long start-up waits, in game time, between the services and the daily grant.
    static constexpr double SETTLE_DELAY_SECONDS = 0.5;

    Bootstrap(engine::Handle<engine::GameObject> loadingScreen, engine::Handle<engine::Slider> progressBar)
        : _loadingScreen(loadingScreen), _progressBar(progressBar) {}

    void Construct(SceneLoader& sceneLoader, InventoryService& inventoryService, WalletManager& walletManager,
                   IRemoteConfigService& remoteConfigService, IMonetizationService& monetizationService,
                   DailyRewardService& dailyRewardService, CloudServicesGate& cloudServicesGate,
                   engine::Scheduler& scheduler);

    void Start() override;

    void ShowLoadingScreen();
    void UpdateLoadingProgress(float progress);
    void HideLoadingScreen();

private:
    engine::Task<void> RunStartup();

    SceneLoader* _sceneLoader = nullptr;
    InventoryService* _inventoryService = nullptr;
    WalletManager* _walletManager = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    IMonetizationService* _monetizationService = nullptr;
    DailyRewardService* _dailyRewardService = nullptr;
    CloudServicesGate* _cloudServicesGate = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    engine::Handle<engine::GameObject> _loadingScreen;
    engine::Handle<engine::Slider> _progressBar;
    engine::Subscription _loadingProgress;  // the scene loader's reports until the loading screen hides
};

}  // namespace game

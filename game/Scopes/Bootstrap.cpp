/*
 * Runs start-up as a single coroutine in which a step begins once the one before it has finished,
 * so the order of the lines is the order in which services become ready. Construct has to store
 * the services before Start launches the coroutine, which uses them at once. Loading progress
 * comes back through a subscription that lasts until the loading screen is hidden. The screen and
 * its bar are both optional.
 */
#include "game/Scopes/Bootstrap.h"

#include "game/FreeTicketReward/DailyRewardService.h"
#include "game/Inventory/InventoryService.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/RemoteConfig/IRemoteConfigService.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Services/CloudServicesGate.h"
#include "game/Wallet/WalletManager.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Slider.h"

namespace game {

using ProgressHandler = engine::Delegate<void(float)>;

void Bootstrap::Construct(SceneLoader& sceneLoader, InventoryService& inventoryService, WalletManager& walletManager,
                          IRemoteConfigService& remoteConfigService, IMonetizationService& monetizationService,
                          DailyRewardService& dailyRewardService, CloudServicesGate& cloudServicesGate,
                          engine::Scheduler& scheduler) {
    _sceneLoader = &sceneLoader;
    _inventoryService = &inventoryService;
    _walletManager = &walletManager;
    _remoteConfigService = &remoteConfigService;
    _monetizationService = &monetizationService;
    _dailyRewardService = &dailyRewardService;
    _cloudServicesGate = &cloudServicesGate;
    _scheduler = &scheduler;
}

void Bootstrap::Start() { StartRoutine(RunStartup(), "Start-up"); }

engine::Task<void> Bootstrap::RunStartup() {
    ShowLoadingScreen();
    // Subscribed before LoadGameScenes is called, so no report is missed, and kept in a member
    // because it must last across the awaits below.
    _loadingProgress = _sceneLoader->OnProgressChanged.Subscribe(
        ProgressHandler::Bind<&Bootstrap::UpdateLoadingProgress>(*this));

    co_await _inventoryService->InitializeAsync();
    // Like the inventory, the wallet loads after the migration; credits before that are dropped.
    co_await _walletManager->WaitUntilReady();
    co_await _remoteConfigService->InitializeAsync();
    co_await _monetizationService->InitializeAsync();
    co_await _scheduler->Delay(SETTLE_DELAY_SECONDS);
    _dailyRewardService->CheckAndGiveDailyRewards();
    // Not awaited: the permission request below starts without waiting here for the scenes, whose
    // progress arrives in UpdateLoadingProgress.
    _sceneLoader->LoadGameScenes();
    co_await _cloudServicesGate->RequestNotificationPermissionAsync();
}

void Bootstrap::ShowLoadingScreen() {
    if (!_loadingScreen) return;
    _loadingScreen->SetActive(true);
    if (_progressBar) _progressBar->SetValue(0.0f);
}

void Bootstrap::UpdateLoadingProgress(float progress) {
    if (_progressBar) _progressBar->SetValue(progress);
    if (progress >= 1.0f) HideLoadingScreen();
}

void Bootstrap::HideLoadingScreen() {
    if (_loadingScreen) _loadingScreen->SetActive(false);
    // Also runs when there is no screen, so the reports end either way. When called from
    // UpdateLoadingProgress, it drops the subscription from within that subscription's own
    // callback.
    _loadingProgress.Reset();
}

}  // namespace game

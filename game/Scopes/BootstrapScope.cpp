/*
 * Fills the root container with the event classes, the data assets, the services and finally the
 * components that already stand in the first scene. A service registered under an interface is
 * resolved through it, one registered as itself through its class, and some are registered both
 * ways. Factories receive a resolver and fetch what they need from it when they run. Scene
 * components are looked up during Configure itself, so they must be in the scene before it is
 * called.
 */
#include "game/Scopes/BootstrapScope.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/IngameAnalyticEvents.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/Generated/BaseEventRegisterer.h"
#include "game/FSM/GameFlow.h"
#include "game/FreeTicketReward/DailyRewardService.h"
#include "game/IngameUtils/UserFlagDataContainer.h"
#include "game/Inventory/InventoryService.h"
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/LegacyMigration/LegacyMigrationSteps.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Monetization/MonetizationService.h"
#include "game/Query/QueryService.h"
#include "game/RemoteConfig/RemoteConfigService.h"
#include "game/Save/JsonSaveSystem.h"
#include "game/Scopes/GameDataPaths.h"
#include "game/Scopes/LiveServicesRegistration.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Sessions/SessionSystem.h"
#include "game/Wallet/WalletManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace game {
namespace {

// Finds a component that the scene must already have. A missing one stops the configuration with
// an error that names the scene and the type, so a null never reaches the container.
template <class T>
T& SceneComponent(engine::Scene& scene) {
    T* component = scene.FindComponent<T>();
    if (!component) throw std::logic_error(fmt::format("Scene {} has no {}", scene.Name(), engine::TypeNameOf<T>()));
    return *component;
}

}  // namespace

void BootstrapScope::RegisterEvents(engine::di::ScopeBuilder& builder) {
    // The steady clock is unaffected by changes to the system time, so the measured span cannot
    // come out negative.
    const auto start = std::chrono::steady_clock::now();
    BaseEventRegisterer::RegisterAllEvents(builder);
    // The cast drops the fraction: 1.9 ms is logged as 1 ms.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               start);
    engine::Log::Info(fmt::format("Time taken to register events: {} ms", elapsed.count()));
}

void BootstrapScope::Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene) {
    RegisterEvents(builder);
    _dataAssets.RegisterAll(builder);
    builder.Register<QueryService>().As<IQueryService>();
    // Made by a factory because the aggregator takes the resolver itself as its argument.
    builder
        .RegisterFactory<EventAggregator>(
            [](engine::di::Resolver& resolver) { return std::make_unique<EventAggregator>(resolver); })
        .As<IEventAggregator>();
    builder.Register<GameFlow>().AsSelf();
    builder
        .RegisterFactory<JsonSaveSystem>([](engine::di::Resolver& resolver) {
            // Made by a factory because the first argument is a single field of GameDataPaths,
            // which has to be resolved first and then read.
            return std::make_unique<JsonSaveSystem>(resolver.Resolve<GameDataPaths>().persistentDataPath,
                                                    resolver.Resolve<engine::IBackgroundExecutor>(),
                                                    resolver.Resolve<engine::Scheduler>());
        })
        .As<ISaveSystem>();
    // Registered twice over: as itself for those that ask for the class, and as IInitializable so
    // that it is also found among the objects to initialise. MigrationHandler below follows the
    // same pattern.
    builder.Register<UserFlagDataContainer>().AsSelf().As<engine::di::IInitializable>();
    builder.Register<LegacyMigrationSteps>().As<IMigrationSteps>();
    builder.Register<MigrationHandler>().AsSelf().As<engine::di::IInitializable>();
    builder.Register<InventoryService>().AsSelf();
    builder.Register<MonetizationService>().As<IMonetizationService>();
    builder.Register<RemoteConfigService>().As<IRemoteConfigService>();
    builder.Register<DailyRewardService>().AsSelf();
    // From here on existing objects are registered instead of classes: the container hands out the
    // scene's own components and creates no second copy.
    builder.RegisterInstance(SceneComponent<SceneLoader>(scene));
    builder.RegisterInstance(SceneComponent<RankSystem>(scene));
    builder.RegisterInstance(SceneComponent<RankDataManager>(scene));
    builder.RegisterInstance(SceneComponent<RankDataLeagueTypeMapper>(scene));
    // Start-up waits for it before the daily grant.
    builder.RegisterInstance(SceneComponent<WalletManager>(scene));
    // The braced components are matched by position, so their order has to follow the type that
    // RegisterLiveServices takes. As with the others, one that is absent from the scene throws
    // here.
    RegisterLiveServices(builder,
                         {SceneComponent<UserPropertiesManager>(scene), SceneComponent<AnalyticsManager>(scene),
                          SceneComponent<IngameAnalyticEvents>(scene), SceneComponent<SessionSystem>(scene)});
}

}  // namespace game

#include "game/Scopes/LiveServicesRegistration.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/IngameAnalyticEvents.h"
#include "game/Analytics/PrimaryAnalyticsFileClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Core/IUtcClock.h"
#include "game/RemoteConfig/LocalRemoteConfigClient.h"
#include "game/Scopes/GameDataPaths.h"
#include "game/Services/CloudServicesGate.h"
#include "game/Services/DesktopRuntimePermissions.h"
#include "game/Services/LocalCloudServicesClient.h"
#include "game/Services/LocalPushMessagingClient.h"
#include "game/Services/RandomUtility.h"
#include "game/Sessions/SessionSystem.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Scheduler.h"

namespace game {

namespace {

using engine::di::Resolver;

constexpr uint64_t ID_SEED_SALT = 0x1d5e'55a1'0b5e'ed00;

std::filesystem::path DataFolder(Resolver& resolver) { return resolver.Resolve<GameDataPaths>().persistentDataPath; }

}  // namespace

void RegisterLiveServices(engine::di::ScopeBuilder& builder, const LiveServiceComponents& components) {
    builder
        .RegisterFactory<LocalCloudServicesClient>([](Resolver& resolver) {
            return std::make_unique<LocalCloudServicesClient>(resolver.Resolve<engine::Settings>());
        })
        .As<ICloudServicesClient>();
    builder.Register<LocalPushMessagingClient>().As<IPushMessagingClient>();
    builder
        .RegisterFactory<DesktopRuntimePermissions>([](Resolver& resolver) {
            return std::make_unique<DesktopRuntimePermissions>(resolver.Resolve<engine::Settings>(),
                                                               resolver.Resolve<engine::Scheduler>());
        })
        .As<IRuntimePermissions>();
    builder
        .RegisterFactory<CloudServicesGate>([](Resolver& resolver) {
            return std::make_unique<CloudServicesGate>(
                resolver.Resolve<engine::Scheduler>(), resolver.Resolve<engine::Settings>(),
                resolver.Resolve<ICloudServicesClient>(), resolver.Resolve<IPushMessagingClient>(),
                resolver.Resolve<IRuntimePermissions>());
        })
        .AsSelf();
    builder
        .RegisterFactory<LocalRemoteConfigClient>([](Resolver& resolver) {
            return std::make_unique<LocalRemoteConfigClient>(DataFolder(resolver) / "remote_config.json",
                                                             resolver.Resolve<engine::IBackgroundExecutor>(),
                                                             resolver.Resolve<engine::Scheduler>());
        })
        .As<IRemoteConfigClient>();
    builder
        .RegisterFactory<PrimaryAnalyticsFileClient>([](Resolver& resolver) {
            return std::make_unique<PrimaryAnalyticsFileClient>(DataFolder(resolver) / "analytics",
                                                                resolver.Resolve<engine::IBackgroundExecutor>(),
                                                                resolver.Resolve<engine::Scheduler>());
        })
        .As<IPrimaryAnalyticsClient>();
    builder
        .RegisterFactory<SecondaryAnalyticsHttpClient>([](Resolver& resolver) {
            SecondaryAnalyticsHttpClient::Options options;
            options.fallbackFile = DataFolder(resolver) / "analytics" / "secondary.jsonl";
            return std::make_unique<SecondaryAnalyticsHttpClient>(std::move(options));
        })
        .As<ISecondaryAnalyticsClient>();
    builder
        .RegisterFactory<RandomUtility>([](Resolver& resolver) {
            // Ids come from a generator of their own, so that analytics never shifts the match's
            // sequence; it is seeded from a copy of the program's, so that a seeded run repeats.
            engine::Random copy = resolver.Resolve<engine::Random>();
            return std::make_unique<RandomUtility>(copy.NextU64() ^ ID_SEED_SALT);
        })
        .AsSelf();
    builder.Register<SystemUtcClock>().As<IUtcClock>();
    builder.RegisterInstance(components.userProperties);
    builder.RegisterInstance(components.analytics);
    builder.RegisterInstance(components.ingameAnalyticEvents);
    builder.RegisterInstance(components.sessionSystem);
}

}  // namespace game

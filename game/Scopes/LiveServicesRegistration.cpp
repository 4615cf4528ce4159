#include "game/Scopes/LiveServicesRegistration.h"

#include "game/Analytics/PrimaryAnalyticsFileClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Monetization/SimulatedAdNetwork.h"
#include "game/RemoteConfig/LocalRemoteConfigClient.h"
#include "game/Scopes/GameDataPaths.h"
#include "game/Services/CloudServicesGate.h"
#include "game/Services/DesktopRuntimePermissions.h"
#include "game/Services/LocalCloudServicesClient.h"
#include "game/Services/LocalPushMessagingClient.h"
#include "game/Services/RandomUtility.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::di::Resolver;

std::filesystem::path DataFolder(Resolver& resolver) { return resolver.Resolve<GameDataPaths>().persistentDataPath; }

// The command line's choice, else the settings store's, else every advertisement filled.
SimulatedAdBehaviour AdBehaviour(Resolver& resolver) {
    if (const auto* options = resolver.TryResolve<SimulatedAdOptions>(); options && options->behaviour) {
        return *options->behaviour;
    }
    const std::string name = resolver.Resolve<engine::Settings>().GetString(SIMULATED_ADS_SETTING_KEY, "fill");
    if (std::optional<SimulatedAdBehaviour> behaviour = ParseSimulatedAdBehaviour(name)) return *behaviour;
    engine::Log::Warning(fmt::format("Setting {} is \"{}\", not one of {}; ads fill", SIMULATED_ADS_SETTING_KEY, name,
                                     SimulatedAdBehaviourNames()));
    return SimulatedAdBehaviour::Fill;
}

}  // namespace

void RegisterLiveServices(engine::di::ScopeBuilder& builder, UserPropertiesManager& userProperties) {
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
        .RegisterFactory<RandomUtility>(
            [](Resolver& resolver) { return std::make_unique<RandomUtility>(resolver.Resolve<engine::Random>()); })
        .AsSelf();
    builder
        .RegisterFactory<SimulatedAdNetwork>([](Resolver& resolver) {
            return std::make_unique<SimulatedAdNetwork>(
                resolver.Resolve<engine::Scheduler>(), resolver.Resolve<engine::Time>(),
                resolver.Resolve<engine::Settings>(), resolver.Resolve<engine::Random>(), AdBehaviour(resolver));
        })
        .AsSelf()
        .As<IAdClient>();
    builder.RegisterInstance(userProperties);
}

}  // namespace game

/*
 * Registers the services around the match: cloud, messaging, permissions, remote configuration,
 * analytics, identifiers and advertisements. Most entries are factories that pull their settings,
 * scheduler, executor and data folder from the resolver when they run, so those must be resolvable
 * by then. The clients are exposed through interfaces, and the readiness gate takes its three
 * collaborators that way. Identifiers and advertisements each get a random sequence derived from a
 * copy of the program's generator.
 */
#include "game/Scopes/LiveServicesRegistration.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/IngameAnalyticEvents.h"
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
#include "game/Sessions/SessionSystem.h"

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

// Both random factories copy the same generator. If it has not moved between the two calls, the
// copies give the same first draw, and only the differing salts keep the identifier and
// advertisement seeds apart.
constexpr uint64_t ID_SEED_SALT = 0x1d5e'55a1'0b5e'ed00;
constexpr uint64_t AD_SEED_SALT = 0xad5e'55a1'0b5e'ed01;

// Base of the remote-configuration file and of both analytics outputs; GameDataPaths must be
// registered before one of them is built.
std::filesystem::path DataFolder(Resolver& resolver) { return resolver.Resolve<GameDataPaths>().persistentDataPath; }

// The command line's choice, else the settings store's, else every advertisement filled.
SimulatedAdBehaviour AdBehaviour(Resolver& resolver) {
    // Options can be registered without a behaviour being chosen; that case falls through to the
    // settings store, just as absent options do.
    if (const auto* options = resolver.TryResolve<SimulatedAdOptions>(); options && options->behaviour) {
        return *options->behaviour;
    }
    const std::string name = resolver.Resolve<engine::Settings>().GetString(SIMULATED_ADS_SETTING_KEY, "fill");
    if (std::optional<SimulatedAdBehaviour> behaviour = ParseSimulatedAdBehaviour(name)) return *behaviour;
    // An unknown name is reported and replaced, so a misspelt setting does not keep the
    // advertising client from being built.
    engine::Log::Warning(fmt::format("Setting {} is \"{}\", not one of {}; ads fill", SIMULATED_ADS_SETTING_KEY, name,
                                     SimulatedAdBehaviourNames()));
    return SimulatedAdBehaviour::Fill;
}

}  // namespace

// The order of the calls does not follow the dependencies: factories look up their arguments when
// they run. The four components are references, so the caller must have them all before calling.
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
    // The gate depends on the three interfaces registered above, so a client can be replaced there
    // without touching this factory. It has no interface of its own here and is resolved by its
    // class.
    builder
        .RegisterFactory<CloudServicesGate>([](Resolver& resolver) {
            return std::make_unique<CloudServicesGate>(
                resolver.Resolve<engine::Scheduler>(), resolver.Resolve<engine::Settings>(),
                resolver.Resolve<ICloudServicesClient>(), resolver.Resolve<IPushMessagingClient>(),
                resolver.Resolve<IRuntimePermissions>());
        })
        .AsSelf();
    // File work needs the background executor, and the scheduler is passed beside it; the primary
    // analytics client below takes the same pair.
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
    // The fallback file lies inside the folder given to the primary client, under a file name of
    // its own. Options not set here keep their defaults.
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
            // The seed depends on where the program's generator stands when this factory runs. For
            // equal identifiers, a repeated run must therefore reach this point after the same
            // number of draws.
            return std::make_unique<RandomUtility>(copy.NextU64() ^ ID_SEED_SALT);
        })
        .AsSelf();
    // Registered under its own class as well as the interface, so code that needs the simulation
    // itself can resolve it beside code that sees just an advertising client.
    builder
        .RegisterFactory<SimulatedAdNetwork>([](Resolver& resolver) {
            // Seeded from a copy of the program's generator, like the ids: a seeded run repeats and
            // the match's own draws stay as they were.
            engine::Random copy = resolver.Resolve<engine::Random>();
            // The copy supplies one number, which seeds a second generator that is then moved into
            // the network. Without the copy, building the network would advance the match's
            // sequence by one draw.
            engine::Random draws(copy.NextU64() ^ AD_SEED_SALT);
            // The behaviour is worked out once, while the network is being built.
            return std::make_unique<SimulatedAdNetwork>(
                resolver.Resolve<engine::Scheduler>(), resolver.Resolve<engine::Time>(),
                resolver.Resolve<engine::Settings>(), std::move(draws), AdBehaviour(resolver));
        })
        .AsSelf()
        .As<IAdClient>();
    // These four already exist in the first scene, so they are registered as instances and not
    // built by the container.
    builder.RegisterInstance(components.userProperties);
    builder.RegisterInstance(components.analytics);
    builder.RegisterInstance(components.ingameAnalyticEvents);
    builder.RegisterInstance(components.sessionSystem);
}

}  // namespace game

// Main-thread cost of one analytics event's sends: the user properties to both back-ends, then
// the event to both; and of a whole level end's analytics, from the bus event to both sends.
// The file and network work happens on other threads and is not counted (Google Benchmark's CPU
// time is the calling thread's).
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/IngameAnalyticEvents.h"
#include "game/Analytics/PrimaryAnalyticsFileClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"
#include "game/Analytics/SecretText.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Query/QueryService.h"
#include "game/Save/JsonSaveSystem.h"
#include "game/Services/CloudServicesGate.h"
#include "game/Services/DesktopRuntimePermissions.h"
#include "game/Services/LocalCloudServicesClient.h"
#include "game/Services/LocalPushMessagingClient.h"
#include "game/Services/RandomUtility.h"

#include "engine/di/Container.h"

#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/ThreadBackgroundExecutor.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Every property set, as after the session start, so that no warning is logged.
void FillProperties(game::UserPropertiesManager& properties) {
    // CurrentLevelNumber and GamesWon both get 12 from the chained assignment, and AppVersion and
    // FirstAppVersion share one string the same way.
    properties.AccountId = "5f2c0e1a9b7d4c3e8a6f1b2d3c4e5f60";
    properties.CurrentLevelNumber = properties.GamesWon = 12;
    properties.CurrentLeagueNumber = 2;
    properties.CurrentLeagueName = "Silver";
    properties.CurrentWorldLevel = 2;
    properties.AppVersion = properties.FirstAppVersion = "0.1.0";
    properties.TotalLevelAttempt = 20;
    properties.InstallDate = "2024-03-01";
    properties.NetworkStatus = "Wifi";
    properties.TotalSessions = 4;
    properties.NbActiveDays = 3;
    properties.ActivePlaytime = 41;
    properties.CurrentMoneyBalance = 350;
    properties.AverageFps = 60.0f;
    properties.SkinsOwned = std::vector<std::string>{"Default", "Pirate"};
    properties.BallsOwned = std::vector<std::string>{"Classic", "Fire", "Ice"};
    properties.BoardsOwned = std::vector<std::string>{"default"};
    properties.EquippedSkin = "Pirate";
    properties.EquippedBall = "Fire";
    properties.EquippedBoard = "default";
    // The three counts repeat the sizes of the lists above: two skins, three balls and one board.
    properties.NumberSkinsOwned = 2;
    properties.NumberBallsOwned = 3;
    properties.NumberBoardsOwned = 1;
    properties.StrikeThrown = 7;
    properties.PerfectScore = 1;
}

// The clocks, a ready cloud-services gate and both real back-end clients writing into folder.
struct Backends {
    // Static, because the constructor calls it in its initialiser list while the object is still
    // being built. Only the fallback file is set; the other options keep their defaults.
    static game::SecondaryAnalyticsHttpClient::Options SecondaryOptions(const fs::path& folder) {
        game::SecondaryAnalyticsHttpClient::Options options;
        options.fallbackFile = folder / "secondary.jsonl";
        return options;
    }

    explicit Backends(const fs::path& folder)
        : primary(folder, executor, scheduler), secondary(SecondaryOptions(folder)) {
        gate.DoAction([] {});  // the readiness check, once
    }

    // The order of these members matters, since each is built from ones above it: the scheduler
    // from the clock, the gate from the five services before it, the primary client from the
    // executor and the scheduler. Moving one above something it takes would hand it an object that
    // is not constructed yet. Destruction runs the other way, so both clients go before the
    // executor and the scheduler.
    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::Settings settings;
    engine::ThreadBackgroundExecutor executor;
    game::LocalCloudServicesClient cloud{settings};
    game::LocalPushMessagingClient messaging;
    game::DesktopRuntimePermissions permissions{settings, scheduler};
    game::CloudServicesGate gate{scheduler, settings, cloud, messaging, permissions};
    game::PrimaryAnalyticsFileClient primary;
    game::SecondaryAnalyticsHttpClient secondary;
};

// changing: one property changes before every event, as the frame rate does.
void SendPropertiesAndOneEvent(benchmark::State& state, bool changing) {
    engine::Log::SetStderrEnabled(false);
    const fs::path folder = fs::temp_directory_path() / "ballgame-analytics-bench";
    // Clearing the folder first keeps lines of an interrupted earlier run out of this one.
    fs::remove_all(folder);
    {
        // The inner block ends the life of the clients and their executor before the folder is
        // removed below, so the removal comes after the objects that write into it are gone.
        Backends backends(folder);
        game::CloudServicesGate& gate = backends.gate;
        game::PrimaryAnalyticsFileClient& primary = backends.primary;
        game::SecondaryAnalyticsHttpClient& secondary = backends.secondary;
        secondary.Initialize(game::SecretText());
        game::UserPropertiesManager properties;
        // Construct is called by hand here, with the object as its own first argument;
        // BM_AnalyticsLevelEnd registers its components in a scope instead.
        properties.Construct(properties, gate, primary, secondary);
        FillProperties(properties);

        int frame = 0;
        for (auto _ : state) {
            // The value cycles through 55 to 64: the first pass gives 56, the ninth 64, the tenth
            // 55. Two passes in a row therefore never send the same frame rate, and the first
            // already differs from the 60 set by FillProperties.
            if (changing) properties.AverageFps = 55.0f + static_cast<float>(++frame % 10);
            properties.SendUserProperties();
            // The parameter list and its strings are built inside the loop, so their construction
            // is part of the measured time, as it is for the secondary send.
            primary.LogEvent("LevelStart", {{"level_id", std::string("0123456789")},
                                            {"level_number", int64_t{12}},
                                            {"league_name", std::string("Silver")}});
            // The values match the primary's, but level_number is spelled as int32_t here and as
            // int64_t there, so the integer type has to be chosen per client.
            secondary.LogEvent("LevelStart", {{"level_id", std::string("0123456789")},
                                              {"level_number", int32_t{12}},
                                              {"league_name", std::string("Silver")}});
        }
    }
    fs::remove_all(folder);
    engine::Log::SetStderrEnabled(true);
}

// Nothing changes between passes here, so the gap between this time and that of the changing
// variant is what one altered property costs, including the small write to AverageFps itself.
void BM_AnalyticsSendUserPropertiesAndOneEvent(benchmark::State& state) { SendPropertiesAndOneEvent(state, false); }
void BM_AnalyticsSendChangedUserPropertiesAndOneEvent(benchmark::State& state) {
    SendPropertiesAndOneEvent(state, true);
}

// Bounded: every event is a line of each file.
BENCHMARK(BM_AnalyticsSendUserPropertiesAndOneEvent)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyticsSendChangedUserPropertiesAndOneEvent)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The answers a level end's analytics asks for, as the board, the league, the referee and the
// inventory give them.
struct MatchAnswers {
    // The only answer that varies: the benchmark rewrites its board index before each event.
    game::LevelProgressionData progression;
    game::InventoryItemSO skin{
        {.name = "skin_pirate", .displayName = "Pirate", .itemType = game::ItemType::CharacterSkin}};
    game::InventoryItemSO ball{{.name = "ball_fire", .displayName = "Fire", .itemType = game::ItemType::BallSkin}};

    // Hands out the address of the member, not a copy, so a query reads the index written just
    // before the event. It is also why this handler is registered with RegisterHandlerRef while
    // the other four, which return values, use RegisterHandler.
    game::LevelProgressionData* Progression(const game::Get&) { return &progression; }
    game::GetCurrentLeagueResponse League(const game::GetCurrentLeagueRequest&) { return {1, "Silver"}; }
    game::GetCurrentOrderResponse Order(const game::GetCurrentOrderRequest&) { return {3}; }
    game::GetTotalScoreResponse Score(const game::GetPlayerScoreRequest&) { return {240}; }
    game::Inventory::Queries::GetEquippedItemResponse Equipped(
        const game::Inventory::Queries::GetEquippedItemRequest& request) {
        // A request for any type other than CharacterSkin gets the ball, not just one for
        // BallSkin. The pointers lead to members, so they hold only as long as this object lives.
        return {request.ItemType == game::ItemType::CharacterSkin ? &skin : &ball, true};
    }
};

// "LevelEnd" from LevelEndInitEvent: the level context's queries, the end-game check, the user
// properties and the sends to both back-ends, through the real bus, scope and clients.
void BM_AnalyticsLevelEnd(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const fs::path folder = fs::temp_directory_path() / "ballgame-level-end-bench";
    fs::remove_all(folder);
    {
        Backends backends(folder);
        engine::Time& time = backends.time;
        engine::Scheduler& scheduler = backends.scheduler;
        game::JsonSaveSystem saves(folder, backends.executor, scheduler);
        game::EventAggregator events;
        game::QueryService queries;
        game::GameFlow flow;
        game::RandomUtility ids(uint64_t{3});
        MatchAnswers answers;
        // The handlers are in place before the scene is activated, so these five queries have an
        // answer from the components' first moment on.
        queries.RegisterHandlerRef<&MatchAnswers::Progression>(answers);
        queries.RegisterHandler<&MatchAnswers::League>(answers);
        queries.RegisterHandler<&MatchAnswers::Order>(answers);
        queries.RegisterHandler<&MatchAnswers::Score>(answers);
        queries.RegisterHandler<&MatchAnswers::Equipped>(answers);
        // The record the end-game check loads, cached as after the board manager's first save.
        engine::Task<bool> saved = saves.Save(std::make_shared<game::LevelProgressionData>());
        while (!saved.IsDone()) scheduler.Tick();

        // The world is declared after the bus, the queries and the answers, so it is destroyed
        // before them when the block ends.
        engine::World world(time, scheduler);
        engine::Scene& scene = world.CreateScene("Bootstrap");
        engine::GameObject& object = scene.CreateObject("LiveServices");
        auto& properties = object.AddComponent<game::UserPropertiesManager>();
        auto& analytics = object.AddComponent<game::AnalyticsManager>();
        auto& ingame = object.AddComponent<game::IngameAnalyticEvents>();
        // The scope is filled with objects that already exist, and As names the interface under
        // which one is found. The three components are registered as their own types, which means
        // they must be added to the object before this point.
        engine::di::ScopeBuilder builder("Bootstrap");
        builder.RegisterInstance(events).As<game::IEventAggregator>();
        builder.RegisterInstance(queries).As<game::IQueryService>();
        builder.RegisterInstance(saves).As<game::ISaveSystem>();
        builder.RegisterInstance(flow);
        builder.RegisterInstance(backends.gate);
        builder.RegisterInstance(backends.primary).As<game::IPrimaryAnalyticsClient>();
        builder.RegisterInstance(backends.secondary).As<game::ISecondaryAnalyticsClient>();
        builder.RegisterInstance(backends.settings);
        builder.RegisterInstance(ids);
        builder.RegisterInstance(time);
        builder.RegisterInstance(properties);
        builder.RegisterInstance(analytics);
        builder.RegisterInstance(ingame);
        // Activation takes the finished scope, so every registration has to come before it. The
        // properties are filled afterwards so that these fixed values stand when the loop starts,
        // whatever activation wrote.
        world.ActivateScene(scene, builder.Build());
        FillProperties(properties);

        int level = 0;
        // The scheduler is not ticked in this loop, so the time covers what runs inside Publish
        // and not work left for a later tick.
        for (auto _ : state) {
            // The index runs 1 to 39, then 0, then 1 again: pass 40 gives 0 and pass 41 gives 1.
            // The event carries the same number, so the progression query and the event agree on
            // the level.
            answers.progression.currentRawBoardIndex = ++level % 40;
            events.Publish<game::LevelEndInitEvent>(
                {.LevelEndStatus = game::LevelEndStatus::Win, .LevelIndex = answers.progression.currentRawBoardIndex});
        }
        // The components are destroyed while the bus, the queries and the clients they were given
        // still exist. The flush is called by hand because nothing in this function ticks the
        // world.
        world.Destroy(object);
        world.FlushDestroyed();
    }
    fs::remove_all(folder);
    engine::Log::SetStderrEnabled(true);
}

BENCHMARK(BM_AnalyticsLevelEnd)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

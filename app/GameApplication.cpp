/*
 * Builds the long-lived objects of a game run and hands them to the scenes through a dependency
 * injection scope. The constructor loads the content, creates the services, registers them by
 * reference in the engine scope, fills the list of data assets and then registers the scenes with
 * both. Start must follow construction: it loads the first scene and subscribes two log handlers
 * to that scene's state machine and event bus. Because the scope refers to members of this object
 * and to the engine, the engine has to outlive it.
 */
#include "app/GameApplication.h"

#include "game/Competitor/Competitor.h"
#include "game/Core/RunningUtcClock.h"
#include "game/Data/BoardsSO.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FreeTicketReward/DailyRewardConfig.h"
#include "game/FreeTicketReward/DailyRewardConfigFile.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/InventoryItemsFile.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SkinTemplates.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <chrono>
#include <iterator>
#include <string_view>

namespace app {
namespace {

// Picks one of three clocks. With neither a start time nor frame-driven running it is the system
// clock; otherwise a clock that adds elapsed seconds to a UTC start, counted from the engine's
// frames or from the machine's steady clock.
std::unique_ptr<game::IUtcClock> MakeWallClock(const GameOptions& options, const engine::Time& time) {
    if (!options.now && !options.wallClockFollowsFrames) return std::make_unique<game::SystemUtcClock>();
    // A given start is local time, while the clock works in UTC, so it is converted once here.
    const game::DateTime start = options.now ? options.now->ToUniversalTime() : game::DateTime::UtcNow();
    if (options.wallClockFollowsFrames) {
        // Subtracting the origin makes the elapsed time begin at zero: if the engine's time stands
        // at 2.0 now and at 5.5 later, the clock reads start plus 3.5 seconds. The function keeps
        // a reference to time, which must live as long as the clock.
        const double origin = time.RealTimeSinceStartup();
        return std::make_unique<game::RunningUtcClock>(
            start, [&time, origin] { return time.RealTimeSinceStartup() - origin; });
    }
    // steady_clock never goes back, so changing the machine's date during a run does not move the
    // game's clock.
    const auto origin = std::chrono::steady_clock::now();
    return std::make_unique<game::RunningUtcClock>(
        start, [origin] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); });
}

}  // namespace

// Members are initialised in the order the header declares them and destroyed in reverse. The
// header therefore declares _engineScope after the services it refers to, and the subscriptions
// after the scope; keep that order when adding a member.
GameApplication::GameApplication(engine::Engine& engine, GameOptions options, game::SimulatedAdOptions adOptions)
    : _engine(&engine),
      _content(game::GameContent::Load(options.assetsDirectory, game::MakeBoardTemplate)),
      _paths{options.dataDirectory},
      _adOptions(adOptions),
      _settings(std::make_unique<engine::Settings>(options.dataDirectory / "settings.json")),
      _random(std::make_unique<engine::Random>(options.seed)),
      _platformInfo(std::make_unique<engine::PlatformInfo>()),
      _wallClock(MakeWallClock(options, engine.GetTime())) {
    engine::di::ScopeBuilder builder("Engine");
    builder.RegisterInstance(engine.GetTime());
    builder.RegisterInstance(engine.GetScheduler());
    builder.RegisterInstance(engine.GetWorld());
    builder.RegisterInstance(engine.GetSceneManager());
    builder.RegisterInstance(engine.GetBackgroundExecutor());
    builder.RegisterInstance(engine.GetApplicationLifecycle());
    builder.RegisterInstance(*_settings);
    builder.RegisterInstance(*_random);
    builder.RegisterInstance(*_platformInfo);
    builder.RegisterInstance(_paths);
    builder.RegisterInstance(_adOptions);
    // Registered under the interface, so whoever resolves it does not depend on which clock
    // MakeWallClock chose.
    builder.RegisterInstance<game::IUtcClock>(*_wallClock);
    _engineScope = builder.Build();
    _dataAssets.Add(_content.boards);
    _dataAssets.Add(_content.tickets);
    // The order of loading matters: the catalogue needs the tickets from the content, and the
    // daily reward file below needs both the tickets and this catalogue.
    const game::InventoryItemsContainerSO& catalogue = _dataAssets.Add(
        game::InventoryItemsFile::Load(options.assetsDirectory / game::InventoryItemsFile::FILE_NAME,
                                       game::MakeSkinTemplateMakers(_content.tuning), _content.tickets));
    _dataAssets.Add(game::DailyRewardConfigFile::Load(options.assetsDirectory / game::DailyRewardConfigFile::FILE_NAME,
                                                      *_content.tickets, catalogue));
    _dataAssets.Add(_content.league.tables);
    _dataAssets.Add(_content.league.leagues);
    _dataAssets.Add(_content.league.flags);
    // Comes last because it takes the finished scope and the filled asset list.
    game::RegisterGameScenes(engine.GetSceneManager(), *_engineScope, _dataAssets, _content);
}

// Defined here rather than in the header, where Settings, Random, PlatformInfo and IUtcClock are
// only forward declared; unique_ptr needs the complete types to delete them.
GameApplication::~GameApplication() = default;

void GameApplication::Start() {
    // The scope to resolve from belongs to the loaded scene, so loading comes first. A state
    // change made inside LoadScene would happen before the subscription and not be logged.
    engine::Scene& first = _engine->GetSceneManager().LoadScene(game::FIRST_SCENE);
    _stateChange = first.GetScope()->Resolve<game::GameFlow>().Fsm().OnStateChanged.Subscribe(
        engine::Delegate<void(game::GameStateType, game::GameStateType)>::Bind<&GameApplication::LogStateChange>(
            *this));
    _result = first.GetScope()
                  ->Resolve<game::IEventAggregator>()
                  .Subscribe<game::AnySourceScoredEvent, &GameApplication::LogResult>(*this);
}

void GameApplication::LogResult(const game::ScoreArgs& result) {
    // The cast gives null both for a missing source and for one that is not a Competitor; the name
    // then becomes "?".
    const auto* competitor = dynamic_cast<const game::Competitor*>(result.Source);
    const std::string_view name = !competitor              ? std::string_view("?")
                                  : competitor->IsPlayer() ? std::string_view("You")
                                                           : std::string_view(competitor->CompetitorName);
    // Formatted on the stack: a result comes in the middle of a match.
    fmt::memory_buffer line;
    // A strike of the player worth 10 gives "You scored 10 (strike)"; without the strike effect
    // the last part is empty.
    fmt::format_to(std::back_inserter(line), "{} scored {}{}", name, result.Score,
                   result.HasStrikeEffect ? " (strike)" : "");
    // The buffer has no terminating zero, so its length is passed along with the data.
    engine::Log::Info(std::string_view(line.data(), line.size()));
}

void GameApplication::LogStateChange(game::GameStateType previous, game::GameStateType current) {
    engine::Log::Info(fmt::format("Game state: {} -> {}", game::ToString(previous), game::ToString(current)));
}

}  // namespace app

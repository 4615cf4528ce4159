#include "app/GameApplication.h"

#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/IngameScene.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/CloudServicesGate.h"

#include "engine/platform/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace game {

GameApplication::GameApplication(engine::Engine& engine, GameOptions options)
    : _engine(&engine),
      _paths{options.dataDirectory},
      _settings(std::make_unique<engine::Settings>(options.dataDirectory / "settings.json")),
      _random(std::make_unique<engine::Random>(options.seed)),
      _platformInfo(std::make_unique<engine::PlatformInfo>()),
      _cloudServicesGate(std::make_unique<CloudServicesGate>()) {
    engine::di::ScopeBuilder builder("Engine");
    builder.RegisterInstance(engine.GetTime());
    builder.RegisterInstance(engine.GetScheduler());
    builder.RegisterInstance(engine.GetWorld());
    builder.RegisterInstance(engine.GetSceneManager());
    builder.RegisterInstance(engine.GetBackgroundExecutor());
    builder.RegisterInstance(*_settings);
    builder.RegisterInstance(*_random);
    builder.RegisterInstance(*_platformInfo);
    builder.RegisterInstance(*_cloudServicesGate);
    builder.RegisterInstance(_paths);
    _engineScope = builder.Build();
    AddIngameDataAssets(_dataAssets, *IngameContent::Shared());
    RegisterGameScenes(engine.GetSceneManager(), *_engineScope, _dataAssets);
}

GameApplication::~GameApplication() {
    if (_gameFlow)
        _gameFlow->Fsm().OnStateChanged.Remove(
            Delegate<void(GameStateType, GameStateType)>::Bind<&GameApplication::LogStateChange>(*this));
    if (_eventAggregator) _eventAggregator->Unsubscribe<AnySourceScoredEvent, &GameApplication::LogResult>(*this);
}

void GameApplication::Start() {
    engine::Scene& first = _engine->GetSceneManager().LoadScene(FIRST_SCENE);
    _gameFlow = &first.GetScope()->Resolve<GameFlow>();
    _gameFlow->Fsm().OnStateChanged.Add(
        Delegate<void(GameStateType, GameStateType)>::Bind<&GameApplication::LogStateChange>(*this));
    _eventAggregator = &first.GetScope()->Resolve<IEventAggregator>();
    _eventAggregator->Subscribe<AnySourceScoredEvent, &GameApplication::LogResult>(*this);
}

void GameApplication::LogResult(const ScoreArgs& result) {
    const auto* competitor = dynamic_cast<const Competitor*>(result.Source);
    const std::string name = !competitor ? "?" : competitor->IsPlayer() ? "You" : competitor->CompetitorName;
    engine::Log::Info(fmt::format("{} scored {}{}", name, result.Score, result.HasStrikeEffect ? " (strike)" : ""));
}

void GameApplication::LogStateChange(GameStateType previous, GameStateType current) {
    engine::Log::Info(fmt::format("Game state: {} -> {}", ToString(previous), ToString(current)));
}

}  // namespace game

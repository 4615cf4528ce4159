/*
 * Sets up what lives as long as the game: it creates the shared services, publishes them with the
 * engine's own in one scope, fills the data assets and registers the scenes. Start then loads the
 * first scene and begins logging the game's state changes. The scope has to be built in the
 * constructor before the scenes are registered, since their builders refer to it.
 */
#include "game/Scenes/GameApplication.h"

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
    // The engine's services and the application's own members go into the same scope, so scene
    // scopes below it can resolve either kind without knowing who owns it.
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

// Defined here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
GameApplication::~GameApplication() = default;

void GameApplication::Start() {
    engine::Scene& first = _engine->GetSceneManager().LoadScene(FIRST_SCENE);
    // GameFlow lives in the first scene's scope, so the scene must be loaded before it can be
    // resolved. State changes made during the load come before the subscription and are not
    // logged.
    GameFlow& flow = first.GetScope()->Resolve<GameFlow>();
    flow.Fsm().OnStateChanged.Add(Delegate<void(GameStateType, GameStateType)>::Bind<&GameApplication::LogStateChange>(*this));
}

void GameApplication::LogStateChange(GameStateType previous, GameStateType current) {
    engine::Log::Info(fmt::format("Game state: {} -> {}", ToString(previous), ToString(current)));
}

}  // namespace game

#pragma once

#include "game/FSM/GameStateType.h"
#include "game/Scopes/DataAssetList.h"
#include "game/Scopes/GameDataPaths.h"

#include "engine/di/Container.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {
class Engine;
class PlatformInfo;
class Random;
class Settings;
}  // namespace engine

namespace game {

class GameFlow;
class IEventAggregator;
struct ScoreArgs;

class CloudServicesGate;

struct GameOptions {
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
};

// The game's composition root: the engine services scope (clocks, world, scene manager,
// settings, random, platform facts) under the root scope, the data assets, the four scenes.
// Start loads the first scene; the start-up sequence takes it from there.
class GameApplication {
public:
    GameApplication(engine::Engine& engine, GameOptions options);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void Start();

    engine::di::Scope& EngineScope() { return *_engineScope; }
    engine::Settings& Settings() { return *_settings; }

private:
    void LogStateChange(GameStateType previous, GameStateType current);
    // Until the score board shows them, every ball's result goes to the log.
    void LogResult(const ScoreArgs& result);

    engine::Engine* _engine;
    GameDataPaths _paths;
    std::unique_ptr<engine::Settings> _settings;
    std::unique_ptr<engine::Random> _random;
    std::unique_ptr<engine::PlatformInfo> _platformInfo;
    std::unique_ptr<CloudServicesGate> _cloudServicesGate;
    DataAssetList _dataAssets;
    std::unique_ptr<engine::di::Scope> _engineScope;
    GameFlow* _gameFlow = nullptr;                 // the root scope's, once started
    IEventAggregator* _eventAggregator = nullptr;  // the root scope's, once started
};

}  // namespace game

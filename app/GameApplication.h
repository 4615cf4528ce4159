#pragma once

#include "game/Content/GameContent.h"
#include "game/Core/DateTime.h"
#include "game/FSM/GameStateType.h"
#include "game/Monetization/SimulatedAdBehaviour.h"
#include "game/Scopes/DataAssetList.h"
#include "game/Scopes/GameDataPaths.h"

#include "engine/core/Subscription.h"
#include "engine/di/Container.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Engine;
class PlatformInfo;
class Random;
class Settings;
}  // namespace engine

namespace game {
class IUtcClock;
struct ScoreArgs;
}  // namespace game

namespace app {

struct GameOptions {
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
    std::filesystem::path assetsDirectory;  // the game's data files
    // The wall clock of the daily reward, the free tickets and the sessions starts here (a local
    // time) and runs on; empty: the machine's clock.
    std::optional<game::DateTime> now = std::nullopt;
    // The wall clock runs on by the frames' real time (so that a run repeats exactly), not by
    // the machine's.
    bool wallClockFollowsFrames = false;
};

// The game's composition root: the game's content, read once from the data files; the engine
// services scope (clocks, world, scene manager, settings, random, platform facts, the pauses, the
// simulated advertising network's options, the wall clock) under the root scope; the data
// assets; the four scenes.
// Start loads the first scene; the start-up sequence takes it from there.
class GameApplication {
public:
    // Throws game::ContentError when a data file is missing or invalid. adOptions: the command
    // line's choice for the simulated advertising network.
    GameApplication(engine::Engine& engine, GameOptions options, game::SimulatedAdOptions adOptions = {});
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void Start();

    engine::di::Scope& EngineScope() { return *_engineScope; }
    engine::Settings& Settings() { return *_settings; }
    const game::GameContent& Content() const { return _content; }

private:
    void LogStateChange(game::GameStateType previous, game::GameStateType current);
    // Every ball's result also goes to the log.
    void LogResult(const game::ScoreArgs& result);

    engine::Engine* _engine;
    game::GameContent _content;
    game::GameDataPaths _paths;
    game::SimulatedAdOptions _adOptions;
    std::unique_ptr<engine::Settings> _settings;
    std::unique_ptr<engine::Random> _random;
    std::unique_ptr<engine::PlatformInfo> _platformInfo;
    std::unique_ptr<game::IUtcClock> _wallClock;
    game::DataAssetList _dataAssets;
    std::unique_ptr<engine::di::Scope> _engineScope;
    engine::Subscription _stateChange;  // the root scope's flow and bus, once started
    engine::Subscription _result;
};

}  // namespace app

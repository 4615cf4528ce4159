// Whole matches in the real scenes, played by the autoplayer through the pointer: the CPU time of
// one frame during a match (physics and all game code) and whole levels per second.

#include "app/AssetsDirectory.h"
#include "app/AutoPlayer.h"
#include "app/GameApplication.h"
#include "game/FSM/GameFlow.h"
#include "game/Scenes/SceneNames.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

// A running game with its autoplayer, in a fresh data folder.
struct PlayedGame {
    explicit PlayedGame(int levels) : dataDirectory(std::filesystem::temp_directory_path() / "ballgame-bench") {
        engine::Log::SetStderrEnabled(false);
        std::filesystem::remove_all(dataDirectory);
        std::filesystem::create_directories(dataDirectory);
        application = std::make_unique<app::GameApplication>(
            engine, app::GameOptions{dataDirectory, 7, app::FindAssetsDirectory({})});
        application->Start();
        auto& pointer = engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
        player = std::make_unique<app::AutoPlayer>(engine, pointer, 7, levels, [](const std::string&) {});
    }

    void Step() {
        player->BeforeFrame();
        engine.Step(FRAME_SECONDS);
        if (player->HasFailed()) throw std::runtime_error(player->Failure());
    }

    bool InMatch() {
        engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
        return first && first->GetScope() &&
               first->GetScope()->Resolve<game::GameFlow>().Fsm().IsInState(game::GameStateType::Gameplay);
    }

    std::filesystem::path dataDirectory;
    engine::Engine engine{engine::EngineSettings::Deterministic()};
    std::unique_ptr<app::GameApplication> application;
    std::unique_ptr<app::AutoPlayer> player;
};

void BM_MatchFrame(benchmark::State& state) {
    PlayedGame game(1'000'000);
    for (auto _ : state) {
        state.PauseTiming();
        while (!game.InMatch()) game.Step();
        state.ResumeTiming();
        game.Step();
    }
    state.SetLabel("one frame of a match");
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_AutoplayLevel(benchmark::State& state) {
    PlayedGame game(1'000'000);
    for (auto _ : state) {
        const int before = game.player->LevelsPlayed();
        while (game.player->LevelsPlayed() == before) game.Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = levels");
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

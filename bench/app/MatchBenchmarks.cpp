// Whole matches in the real scenes, played by the autoplayer through the pointer: the CPU time of
// one frame during a match (physics and all game code), whole levels per second, the heap
// allocations of a match frame, and the cost of a level's first gameplay frame. The frame
// benchmarks time and count the frame alone, not the autoplayer's look at the screen before it.
// BM_MatchFrame also leaves out the file work that the frame hands to the background (saves and
// analytics lines): the window's game runs it on its worker thread, while a deterministic run
// drains it on the main thread; BM_MatchFrameWithFileWork times the frame with it drained inline.

#include "app/AssetsDirectory.h"
#include "app/AutoPlayer.h"
#include "app/GameApplication.h"
#include "bench/support/AllocationCounter.h"
#include "game/FSM/GameFlow.h"
#include "game/Scenes/SceneNames.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/ManualBackgroundExecutor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

// A running game with its autoplayer, in a fresh data folder.
struct PlayedGame {
    enum class FileWork { InTheFrame, Apart };

    explicit PlayedGame(int levels, FileWork fileWork = FileWork::InTheFrame)
        : dataDirectory(std::filesystem::temp_directory_path() / "ballgame-bench"),
          engine(SettingsFor(fileWork)),
          fileWorkApart(fileWork == FileWork::Apart) {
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
        StepFrame();
        RunFileWorkApart();
    }

    // The background's jobs of the last frame, when they are not drained inside it.
    void RunFileWorkApart() {
        if (fileWorkApart) dynamic_cast<engine::ManualBackgroundExecutor&>(engine.GetBackgroundExecutor()).RunAll();
    }

    static engine::EngineSettings SettingsFor(FileWork fileWork) {
        engine::EngineSettings settings = engine::EngineSettings::Deterministic();
        settings.runBackgroundJobsEachFrame = fileWork == FileWork::InTheFrame;
        return settings;
    }

    // The frame alone, once the autoplayer has made its move: it stands in for a person, so
    // the timed benchmarks leave its looking around out.
    void StepFrame() {
        engine.Step(FRAME_SECONDS);
        if (player->HasFailed()) throw std::runtime_error(player->Failure());
    }

    bool InMatch() {
        engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
        return first && first->GetScope() &&
               first->GetScope()->Resolve<game::GameFlow>().Fsm().IsInState(game::GameStateType::Gameplay);
    }

    std::filesystem::path dataDirectory;
    engine::Engine engine;
    bool fileWorkApart = false;
    std::unique_ptr<app::GameApplication> application;
    std::unique_ptr<app::AutoPlayer> player;
};

bool InMainMenu(engine::Engine& engine) {
    engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
    return first && first->GetScope() &&
           first->GetScope()->Resolve<game::GameFlow>().Fsm().IsInState(game::GameStateType::MainMenu);
}

// Headless start-up from an empty data folder to the first frame that ends in MainMenu: its
// CPU time, and the game time it spans at 60 frames per second.
void BM_StartupToMainMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        PlayedGame game(1);
        frames = 0;
        while (!InMainMenu(game.engine)) {
            game.Step();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    state.counters["game_seconds"] = frames * FRAME_SECONDS;
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// The timed frame of BM_MatchFrame, kept out of line so that a profiler can collect it alone
// (valgrind --tool=callgrind --toggle-collect='*StepMatchFrame*').
[[gnu::noinline]] void StepMatchFrame(PlayedGame& game) { game.StepFrame(); }

void TimeMatchFrames(benchmark::State& state, PlayedGame::FileWork fileWork) {
    PlayedGame game(1'000'000, fileWork);
    for (auto _ : state) {
        state.PauseTiming();
        game.RunFileWorkApart();
        while (!game.InMatch()) game.Step();
        game.player->BeforeFrame();
        state.ResumeTiming();
        StepMatchFrame(game);
    }
    state.SetLabel("one frame of a match");
}

void BM_MatchFrame(benchmark::State& state) { TimeMatchFrames(state, PlayedGame::FileWork::Apart); }
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_MatchFrameWithFileWork(benchmark::State& state) { TimeMatchFrames(state, PlayedGame::FileWork::InTheFrame); }
BENCHMARK(BM_MatchFrameWithFileWork)->Unit(benchmark::kMicrosecond)->Iterations(6000);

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

// Heap allocations (operator new and the physics library's own) over 600 match frames, each
// counted only when the match goes on before and after it, once two levels have warmed the game
// up. Steady frames are those in which no object or component came or went and no file work was
// handed to the background (a save, analytics lines); the target there is none at all. Frames
// with file work are counted apart.
void BM_MatchFrameAllocations(benchmark::State& state) {
    constexpr int FRAMES = 600;
    constexpr int WARM_UP_LEVELS = 2;
    PlayedGame game(1'000'000);
    while (game.player->LevelsPlayed() < WARM_UP_LEVELS) game.Step();
    uint64_t allocations = 0;
    uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    int steadyFramesAllocating = 0;
    uint64_t fileWorkAllocations = 0;
    int fileWorkFrames = 0;
    const auto& jobs = dynamic_cast<const engine::ManualBackgroundExecutor&>(game.engine.GetBackgroundExecutor());
    for (auto _ : state) {
        for (int counted = 0; counted < FRAMES;) {
            if (!game.InMatch()) {
                game.Step();
                continue;
            }
            game.player->BeforeFrame();
            const uint64_t before = bench::AllocationCount();
            const uint64_t objects = game.engine.GetWorld().Registry().ChangeCount();
            const uint64_t posted = jobs.PostedCount();
            game.StepFrame();
            const uint64_t made = bench::AllocationCount() - before;
            if (!game.InMatch()) continue;  // the level ended in this frame
            allocations += made;
            if (jobs.PostedCount() != posted) {
                fileWorkAllocations += made;
                ++fileWorkFrames;
            } else if (game.engine.GetWorld().Registry().ChangeCount() == objects) {
                steadyAllocations += made;
                ++steadyFrames;
                steadyFramesAllocating += made > 0 ? 1 : 0;
            }
            ++counted;
        }
    }
    const double frames = static_cast<double>(FRAMES) * static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["steady_frames"] = steadyFrames;
    state.counters["steady_frames_allocating"] = steadyFramesAllocating;
    state.counters["steady_allocs_per_frame"] = steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames
                                                             : 0.0;
    state.counters["file_work_frames"] = fileWorkFrames;
    state.counters["file_work_allocs"] = static_cast<double>(fileWorkAllocations);
    state.SetLabel("600 match frames per iteration");
}
BENCHMARK(BM_MatchFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One level per iteration: the first frame that runs in the match (where the level's colliders
// join the physics world; the iteration's time) against the mean of the level's later match
// frames. The frame before it, which enters the match from the search screen (opponents made,
// the in-game area shown), is reported apart.
void BM_FirstMatchFrame(benchmark::State& state) {
    PlayedGame game(1'000'000);
    double firstTotal = 0.0;
    double enteringTotal = 0.0;
    double ordinaryTotal = 0.0;
    double worstRatio = 0.0;
    auto timedStep = [&game] {
        game.player->BeforeFrame();
        const double start = CpuSeconds();
        game.StepFrame();
        return CpuSeconds() - start;
    };
    for (auto _ : state) {
        while (game.InMatch()) game.Step();  // the end of the previous level
        double entering = 0.0;
        while (!game.InMatch()) entering = timedStep();
        const double first = timedStep();
        double ordinary = 0.0;
        int ordinaryFrames = 0;
        while (game.InMatch()) {
            ordinary += timedStep();
            ++ordinaryFrames;
        }
        const double ordinaryMean = ordinary / std::max(1, ordinaryFrames);
        state.SetIterationTime(first);
        firstTotal += first;
        enteringTotal += entering;
        ordinaryTotal += ordinaryMean;
        worstRatio = std::max(worstRatio, first / ordinaryMean);
    }
    const double levels = static_cast<double>(state.iterations());
    state.counters["first_us"] = 1e6 * firstTotal / levels;
    state.counters["ordinary_us"] = 1e6 * ordinaryTotal / levels;
    state.counters["ratio"] = firstTotal / ordinaryTotal;
    state.counters["worst_ratio"] = worstRatio;
    state.counters["entering_us"] = 1e6 * enteringTotal / levels;
    state.counters["entering_ratio"] = enteringTotal / ordinaryTotal;
    state.SetLabel("time = first match frame of a level");
}
BENCHMARK(BM_FirstMatchFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20);

}  // namespace

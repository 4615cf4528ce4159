#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "game/Scenes/GameApplication.h"

#include "engine/desktop/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/FileLogSink.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/ManualFrameClock.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

int RunHeadless(engine::Engine& engine, std::optional<int> frames) {
    engine::ManualFrameClock clock(1.0 / 60.0);
    for (int frame = 0; !g_stopRequested && (!frames || frame < *frames); ++frame) {
        engine.Step(clock.NextFrameDelta());
    }
    return 0;
}

// Plays the given number of levels through the pointer; one line per level on stdout.
int RunAutoplay(engine::Engine& engine, const app::CommandLine& options, uint64_t seed) {
    engine::ManualFrameClock clock(1.0 / 60.0);
    auto& pointer = engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
    app::AutoPlayer player(engine, pointer, seed, options.levels, [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    });
    while (!g_stopRequested && !player.IsFinished() && !player.HasFailed()) {
        player.BeforeFrame();
        engine.Step(clock.NextFrameDelta());
    }
    if (player.HasFailed()) {
        engine::Log::Error(fmt::format("Autoplay stopped: {}", player.Failure()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ballgame: %s\n\n%s", parsed.error.c_str(), app::HelpText().c_str());
        return 2;
    }
    const app::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataDirectory("ballgame") : options.dataDir;
    std::string error;
    if (!engine::EnsureDirectory(dataDir, &error)) {
        std::fprintf(stderr, "ballgame: cannot use data folder %s: %s\n", dataDir.c_str(), error.c_str());
        return 1;
    }
    engine::FileLogSink logFile(dataDir / "ballgame.log");
    engine::Log::AddSink(&logFile);

    const uint64_t seed = options.seedGiven
                              ? options.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Log::Info(fmt::format("Starting with data folder {} and seed {}", dataDir.string(), seed));

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    int exitCode = 0;
    {
        engine::Engine engine;
        game::GameApplication game(engine, {dataDir, seed});
        game.Start();
        if (options.autoplay) {
            exitCode = RunAutoplay(engine, options, seed);
        } else if (options.headless) {
            exitCode = RunHeadless(engine, options.frames);
        } else {
            engine::WindowLoopOptions window;
            window.frames = options.frames;
            window.screenshotPath = options.screenshot;
            window.stopRequested = [] { return g_stopRequested != 0; };
            exitCode = engine::RunWindowLoop(engine, window) ? 0 : 1;
        }
    }
    engine::Log::RemoveSink(&logFile);
    return exitCode;
}

/*
 * Runs the game from the command line to the exit code. It parses the options, prepares the data
 * folder and the log, builds the engine and the game on it, and then steps frames either in a
 * plain loop or in the window loop. An optional AutoPlayer is called before each frame, and both
 * loops share one stop test. The exit code is 2 for bad arguments, 1 for a failure handled here
 * later on, and 0 otherwise.
 */
#include "app/AssetsDirectory.h"
#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/ScreenSeries.h"
#include "game/Content/ContentError.h"

#include "engine/desktop/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/FileLogSink.h"
#include "engine/platform/Log.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/runtime/Engine.h"
#include "engine/time/ManualFrameClock.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// sig_atomic_t with volatile is the type a signal handler may write to; ShouldStop polls it.
volatile std::sig_atomic_t g_stopRequested = 0;

// Does nothing but set the flag, so the current frame finishes and the usual shutdown in main
// still runs.
void RequestStop(int) { g_stopRequested = 1; }

// One line per finished level on stdout.
std::unique_ptr<app::AutoPlayer> MakeAutoPlayer(engine::Engine& engine, const app::CommandLine& options,
                                                uint64_t seed) {
    // Null means no autoplay; the functions below accept a null player.
    if (!options.autoplay) return nullptr;
    // The engine's input takes ownership of the source, and the player gets a reference, so the
    // player must not be used after the engine is gone.
    auto& pointer = engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
    return std::make_unique<app::AutoPlayer>(engine, pointer, seed, options.levels, [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        // Stdout is usually buffered in blocks when it goes to a pipe; flushing lets a reader see
        // the line as soon as the level ends.
        std::fflush(stdout);
    });
}

bool ShouldStop(const app::AutoPlayer* player) {
    return g_stopRequested || (player && (player->IsFinished() || player->HasFailed()));
}

// Without a window, as fast as the CPU allows, on a fixed 1/60 s frame.
void RunHeadless(engine::Engine& engine, std::optional<int> frames, app::AutoPlayer* player) {
    engine::ManualFrameClock clock(1.0 / 60.0);
    // Tested before each step: with 3 frames it steps for 0, 1 and 2, and without a limit it runs
    // until a signal or the player ends it. Once the player has finished, no further frame is
    // stepped.
    for (int frame = 0; !ShouldStop(player) && (!frames || frame < *frames); ++frame) {
        // Comes before Step so that what the player does belongs to the frame about to run.
        if (player) player->BeforeFrame();
        engine.Step(clock.NextFrameDelta());
    }
}

bool RunWindow(engine::Engine& engine, const app::CommandLine& options, app::AutoPlayer* player) {
    engine::WindowLoopOptions window;
    window.frames = options.frames;
    window.screenshotPath = options.screenshot;
    window.stopRequested = [player] { return ShouldStop(player); };
    if (player) window.beforeFrame = [player] { player->BeforeFrame(); };
    // Declared outside the if because the frameScreenshot callback refers to it for as long as the
    // window loop runs.
    std::optional<app::ScreenSeries> series;
    if (!options.screenshots.empty()) {
        std::string error;
        // Checked before the loop starts, so an unusable folder ends the run at once instead of
        // losing pictures along the way.
        if (!engine::EnsureDirectory(options.screenshots, &error)) {
            engine::Log::Error(
                fmt::format("Cannot write screenshots into {}: {}", options.screenshots.string(), error));
            return false;
        }
        series.emplace(engine, options.screenshots);
        window.frameScreenshot = [&series] { return series->NextPicture(); };
    }
    return engine::RunWindowLoop(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Looked at before help, since the options mean nothing when parsing failed.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ballgame: %s\n\n%s", parsed.error.c_str(), app::HelpText().c_str());
        return 2;
    }
    const app::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataDirectory("ballgame")
                                                            : options.dataDir;
    std::string error;
    // There is no log file yet, so a failure here can only go to stderr.
    if (!engine::EnsureDirectory(dataDir, &error)) {
        std::fprintf(stderr, "ballgame: cannot use data folder %s: %s\n", dataDir.c_str(), error.c_str());
        return 1;
    }
    engine::FileLogSink logFile(dataDir / "ballgame.log");
    // The log is given a pointer to a local object, which is why it is removed again before main
    // returns.
    engine::Log::AddSink(&logFile);

    // The seed goes into the log line below, so a run seeded from the clock can be started again
    // with --seed.
    const uint64_t seed = options.seedGiven
                              ? options.seed
                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Log::Info(fmt::format("Starting with data folder {} and seed {}", dataDir.string(), seed));

    // Installed before the game loads: a Ctrl-C during loading sets the flag, and the loop then
    // ends at its first test.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    int exitCode = 0;
    try {
        // Headless runs repeat exactly: saves are written inside the frame, not when the disk answers.
        engine::Engine engine(options.headless ? engine::EngineSettings::Deterministic() : engine::EngineSettings{});
        // Headless, the wall clock runs on with the frames, so that a run repeats exactly.
        app::GameApplication game(
            engine, {dataDir, seed, app::FindAssetsDirectory(options.assetsDir), options.now, options.headless},
            {options.ads});
        game.Start();
        // Made after Start, so the first scene is loaded by then. Declared after the engine and
        // the game, it is destroyed before them.
        std::unique_ptr<app::AutoPlayer> player = MakeAutoPlayer(engine, options, seed);
        if (options.headless) {
            RunHeadless(engine, options.frames, player.get());
        } else if (!RunWindow(engine, options, player.get())) {
            exitCode = 1;
        }
        // As on a phone, the end of the run is a pause first (none when the window was already
        // paused): a running session ends there.
        engine.GetApplicationLifecycle().SetPaused(true);
        // A failed player also ends the loop through ShouldStop, so the failure is told apart from
        // a normal finish here.
        if (player && player->HasFailed()) {
            engine::Log::Error(fmt::format("Autoplay stopped: {}", player->Failure()));
            exitCode = 1;
        }
    } catch (const game::ContentError& error) {
        // By now the objects of the try block are destroyed, but the log file is still attached
        // and receives this message.
        engine::Log::Error(
            fmt::format("Cannot load the game's data: {} (--assets-dir DIR names their folder)", error.what()));
        exitCode = 1;
    }
    // Stands after the try block so that messages logged while the game and the engine are torn
    // down still reach the file.
    engine::Log::RemoveSink(&logFile);
    return exitCode;
}

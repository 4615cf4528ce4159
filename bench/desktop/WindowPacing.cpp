// A timed run of the game in its window, played by the autoplayer: the average frame rate from
// the first frame in MainMenu on. Needs a display; on a machine without one run it under
// xvfb-run. (bench/startup_time.py measures the start-up.)
//
//   ballgame_window_bench [seconds after the menu, default 10]

#include "app/AssetsDirectory.h"
#include "app/AutoPlayer.h"
#include "app/GameApplication.h"
#include "game/FSM/GameFlow.h"
#include "game/Scenes/SceneNames.h"

#include "engine/desktop/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

bool InMainMenu(engine::Engine& engine) {
    engine::Scene* first = engine.GetWorld().FindScene(game::FIRST_SCENE);
    return first && first->GetScope() &&
           first->GetScope()->Resolve<game::GameFlow>().Fsm().IsInState(game::GameStateType::MainMenu);
}

}  // namespace

int main(int argc, char** argv) {
    const double measuredSeconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ballgame-window-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Log::SetStderrEnabled(false);

    engine::Engine engine;
    app::GameApplication application(engine, app::GameOptions{data, 7, app::FindAssetsDirectory({})});
    application.Start();
    auto& pointer = engine.GetInput().AddSource(std::make_unique<engine::ScriptedPointerSource>());
    app::AutoPlayer player(engine, pointer, 7, 1'000'000, [](const std::string&) {});

    // Frames are counted from the first one that starts in the menu.
    std::optional<Clock::time_point> menu;
    long long framesSinceMenu = 0;
    Clock::time_point last;
    engine::WindowLoopOptions options;
    options.beforeFrame = [&] {
        last = Clock::now();
        if (menu) {
            ++framesSinceMenu;
        } else if (InMainMenu(engine)) {
            menu = last;
        }
        player.BeforeFrame();
    };
    options.stopRequested = [&] {
        return player.HasFailed() || (menu && Seconds(Clock::now() - *menu) >= measuredSeconds);
    };
    if (!engine::RunWindowLoop(engine, options) || !menu) {
        std::fprintf(stderr, "ballgame_window_bench: the window did not run to the menu\n");
        return 1;
    }
    if (player.HasFailed())
        std::fprintf(stderr, "ballgame_window_bench: autoplay stopped: %s\n", player.Failure().c_str());
    std::printf("frame rate after MainMenu: %.2f fps over %lld frames\n",
                static_cast<double>(framesSinceMenu) / Seconds(last - *menu), framesSinceMenu);
    std::filesystem::remove_all(data);
    return 0;
}

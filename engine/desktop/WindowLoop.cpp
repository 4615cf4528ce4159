#include "engine/desktop/WindowLoop.h"

#include "engine/desktop/Renderer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SdlEventPump.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/FrameSchedule.h"
#include "engine/time/WallFrameClock.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <thread>

namespace engine {

namespace {

// One frame's input and update, and whatever comes before it.
bool StepFrame(Engine& engine, const WindowLoopOptions& options, WallFrameClock& clock, SdlEventPump* events) {
    if (events && !events->Pump(engine.GetWorld())) return false;
    if (options.stopRequested && options.stopRequested()) return false;
    if (options.beforeFrame) options.beforeFrame();
    engine.Step(clock.NextFrameDelta());
    return true;
}

// From the frame numbered firstFrame on; none when stopped already.
bool RunFrames(Engine& engine, const WindowLoopOptions& options, int firstFrame, bool stopped, WallFrameClock& clock,
               DesktopWindow& window, Renderer& renderer) {
    SdlEventPump events(window);
    FrameSchedule schedule;
    // Frames at an unlimited rate (start-up, until the game sets one) do not wait for the display.
    bool vsync = false;
    window.SetVsync(vsync);
    for (int frame = firstFrame; !stopped && (!options.frames || frame < *options.frames); ++frame) {
        const auto frameStart = FrameSchedule::Clock::now();
        if (!StepFrame(engine, options, clock, &events)) break;
        const int targetFrameRate = engine.GetTime().TargetFrameRate();
        if (const bool wanted = options.window.vsync && targetFrameRate > 0; wanted != vsync) {
            vsync = wanted;
            window.SetVsync(vsync);
        }
        const glm::ivec2 drawn = window.DrawableSize();
        renderer.Render(engine.GetWorld(), drawn);
        if (options.frameScreenshot) {
            const std::filesystem::path path = options.frameScreenshot();
            if (!path.empty() && !WritePng(path, drawn, ReadFramebufferTopDown(drawn))) return false;
        }
        window.SwapBuffers();
        std::this_thread::sleep_until(schedule.NextFrame(frameStart, FrameSchedule::Clock::now(), targetFrameRate));
    }
    if (options.screenshotPath.empty()) return true;
    // Drawing only reads the world, so drawing it once more gives the last frame's picture in
    // the back buffer whichever way the loop ended.
    const glm::ivec2 size = window.DrawableSize();
    renderer.Render(engine.GetWorld(), size);
    return WritePng(options.screenshotPath, size, ReadFramebufferTopDown(size));
}

}  // namespace

bool RunWindowLoop(Engine& engine, const WindowLoopOptions& options) {
    // The first frame runs before the window opens, so that start-up, which waits in game time,
    // goes on while the window and its fonts are made.
    WallFrameClock clock;
    int frame = 0;
    bool stopped = false;
    if (!options.frames || *options.frames > 0) {
        stopped = !StepFrame(engine, options, clock, nullptr);
        frame = 1;
    }
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<Renderer> renderer;
    try {
        window = DesktopWindow::Open(options.window);
        renderer = std::make_unique<Renderer>(window->DrawableSize());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The window cannot be shown: {}", error.what()));
        return false;
    }
    const bool ok = RunFrames(engine, options, frame, stopped, clock, *window, *renderer);
    renderer.reset();  // GL resources go while the context is still current
    return ok;
}

}  // namespace engine

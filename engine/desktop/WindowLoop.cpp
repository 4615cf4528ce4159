#include "engine/desktop/WindowLoop.h"

#include "engine/desktop/Renderer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SdlEventPump.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/WallFrameClock.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

namespace engine {

namespace {

void SleepToFrameRate(std::chrono::steady_clock::time_point frameStart, int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    const auto frameEnd = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(1.0 / targetFrameRate));
    std::this_thread::sleep_until(frameEnd);
}

bool RunFrames(Engine& engine, const WindowLoopOptions& options, DesktopWindow& window, Renderer& renderer) {
    SdlEventPump events(window);
    WallFrameClock clock;
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (!events.Pump(engine.GetWorld())) break;
        if (options.stopRequested && options.stopRequested()) break;
        if (options.beforeFrame) options.beforeFrame();
        engine.Step(clock.NextFrameDelta());
        renderer.Render(engine.GetWorld(), window.DrawableSize());
        window.SwapBuffers();
        SleepToFrameRate(frameStart, engine.GetTime().TargetFrameRate());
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
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<Renderer> renderer;
    try {
        window = DesktopWindow::Open(options.window);
        renderer = std::make_unique<Renderer>(window->DrawableSize());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The window cannot be shown: {}", error.what()));
        return false;
    }
    const bool ok = RunFrames(engine, options, *window, *renderer);
    renderer.reset();  // GL resources go while the context is still current
    return ok;
}

}  // namespace engine

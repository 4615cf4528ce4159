#pragma once

#include "engine/desktop/DesktopWindow.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

class Engine;

struct WindowLoopOptions {
    // Stop after this many frames; empty: run until the window is closed or a stop is requested.
    std::optional<int> frames;
    // Where to write the last frame as a PNG when the loop ends; empty: no screenshot.
    std::filesystem::path screenshotPath;
    // Asked once per frame after it is drawn: a non-empty path writes that frame there as a PNG
    // (a series of pictures of a run). May be empty.
    std::function<std::filesystem::path()> frameScreenshot;
    // Polled once per frame (e.g. a signal flag); true ends the loop. May be empty.
    std::function<bool()> stopRequested;
    // Called once per frame just before Engine::Step (e.g. a scripted player). May be empty.
    std::function<void()> beforeFrame;
    DesktopWindowSettings window;
};

// Opens the window and runs the engine in it, one frame per iteration: window events become
// pointer, key and text input, then Engine::Step with the wall-clock delta, then the main
// camera's view and the canvases are drawn and shown. The first frame runs before the window
// opens (with no input, and drawn by nobody), so that start-up goes on while it does.
// Time::TargetFrameRate paces the frames when positive (see FrameSchedule), with the display's
// vertical sync when the settings ask for it; until then frames run as fast as they can. The
// engine must outlive the call; the window and every GL resource are gone when it returns.
// Returns false, with the reason logged, when the window or GL could not be set up or a
// screenshot could not be written.
bool RunWindowLoop(Engine& engine, const WindowLoopOptions& options);

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// Names the screen the game shows ("main-menu", "search", "match", "level-end-" and the running
// step of its sequence, "advertisement", "shop") and, a moment after every change, gives the path
// of the next picture of the series in its folder: "001-main-menu.png", "002-search.png", ...
class ScreenSeries {
public:
    // Frames a screen stands before its picture: its panels have come in.
    static constexpr int SETTLE_FRAMES = 20;

    ScreenSeries(engine::Engine& engine, std::filesystem::path folder);

    // Once per drawn frame: the picture to write now, or an empty path.
    std::filesystem::path NextPicture();

    // What the game shows; empty before its first state.
    static std::string ScreenOf(engine::Engine& engine);

private:
    engine::Engine* _engine;
    std::filesystem::path _folder;
    std::string _screen;
    int _framesOnScreen = 0;
    int _pictures = 0;
};

}  // namespace app

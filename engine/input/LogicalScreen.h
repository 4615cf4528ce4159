#pragma once

#include <glm/glm.hpp>

namespace engine {

// A rectangle in window pixels: origin at the window's top-left corner, y down.
struct WindowRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The game's fixed portrait screen of 1080 x 1920 logical pixels (origin bottom-left, y up),
// fitted whole and centred into a window of any size, with bars on the sides or at the top
// and bottom where the shapes differ.
class LogicalScreen {
public:
    static constexpr float WIDTH = 1080.0f;
    static constexpr float HEIGHT = 1920.0f;
    static constexpr float ASPECT = WIDTH / HEIGHT;

    // Window size in pixels; sizes below 1 count as 1.
    LogicalScreen(int windowWidthPixels, int windowHeightPixels);

    // Window pixels per logical pixel.
    float Scale() const { return _scale; }
    // Where the logical screen lies in the window.
    WindowRect Viewport() const { return _viewport; }

    // Window pixels (y down) to logical pixels (y up). Points on the bars map outside
    // [0, WIDTH] x [0, HEIGHT]; nothing is clamped.
    glm::vec2 WindowToLogical(glm::vec2 windowPixels) const;
    glm::vec2 LogicalToWindow(glm::vec2 logicalPixels) const;
    // True when the window point lies on the logical screen, not on a bar.
    bool Contains(glm::vec2 windowPixels) const;

private:
    float _scale;
    WindowRect _viewport;
};

}  // namespace engine

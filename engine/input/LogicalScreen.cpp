/*
 * Maps between window pixels and the logical screen using one uniform scale and a centred
 * viewport, both fixed at construction.
 */
#include "engine/input/LogicalScreen.h"

#include <algorithm>

namespace engine {

LogicalScreen::LogicalScreen(int windowWidthPixels, int windowHeightPixels) {
    float width = static_cast<float>(std::max(windowWidthPixels, 1));
    float height = static_cast<float>(std::max(windowHeightPixels, 1));
    // The smaller ratio makes both dimensions fit. A 1920 x 1080 window gives min(1.78, 0.5625) =
    // 0.5625, so the viewport is 607.5 x 1080 at x = 656.25, y = 0.
    _scale = std::min(width / WIDTH, height / HEIGHT);
    _viewport.width = WIDTH * _scale;
    _viewport.height = HEIGHT * _scale;
    _viewport.x = (width - _viewport.width) * 0.5f;
    _viewport.y = (height - _viewport.height) * 0.5f;
}

glm::vec2 LogicalScreen::WindowToLogical(glm::vec2 windowPixels) const {
    // Subtracting from HEIGHT flips the y axis; in that window (960, 540) becomes (540, 960).
    return {(windowPixels.x - _viewport.x) / _scale, HEIGHT - (windowPixels.y - _viewport.y) / _scale};
}

glm::vec2 LogicalScreen::LogicalToWindow(glm::vec2 logicalPixels) const {
    return {_viewport.x + logicalPixels.x * _scale, _viewport.y + (HEIGHT - logicalPixels.y) * _scale};
}

bool LogicalScreen::Contains(glm::vec2 windowPixels) const {
    return windowPixels.x >= _viewport.x && windowPixels.x <= _viewport.x + _viewport.width &&
           windowPixels.y >= _viewport.y && windowPixels.y <= _viewport.y + _viewport.height;
}

}  // namespace engine

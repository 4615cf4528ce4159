#pragma once

#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

// Size of the logical screen that every canvas lays out against: portrait, in logical pixels,
// origin at the bottom-left corner, y up. The window maps it onto the real window.
inline constexpr float UI_SCREEN_WIDTH = 1080.0f;
inline constexpr float UI_SCREEN_HEIGHT = 1920.0f;

// An axis-aligned rectangle: its lower-left corner and its size (never negative in practice).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    static UiRect FromMinMax(glm::vec2 lower, glm::vec2 upper) { return UiRect{lower, upper - lower}; }
    static UiRect Screen() { return UiRect{glm::vec2(0.0f), glm::vec2(UI_SCREEN_WIDTH, UI_SCREEN_HEIGHT)}; }

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }

    // Lower and left edges inside, upper and right edges outside, so abutting rectangles never
    // both contain a point.
    bool Contains(glm::vec2 point) const {
        const glm::vec2 upper = Max();
        return point.x >= min.x && point.y >= min.y && point.x < upper.x && point.y < upper.y;
    }

    // The overlap of both; zero-sized (at the clamped corner) when they do not overlap.
    UiRect Intersect(const UiRect& other) const {
        const glm::vec2 lower = glm::max(min, other.min);
        const glm::vec2 upper = glm::max(lower, glm::min(Max(), other.Max()));
        return FromMinMax(lower, upper);
    }

    bool operator==(const UiRect&) const = default;
};

}  // namespace engine

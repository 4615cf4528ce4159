/*
 * Holds the scene's opaque colours as red, green, blue and alpha from 0 to 1, and picks a ring's
 * colour from its value.
 */
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>

namespace game::colors {

inline const glm::vec4 BOARD{0.18f, 0.36f, 0.72f, 1.0f};
inline const glm::vec4 LANE{0.86f, 0.64f, 0.40f, 1.0f};
inline const glm::vec4 WALL{0.55f, 0.30f, 0.18f, 1.0f};
inline const glm::vec4 CUP{0.08f, 0.08f, 0.12f, 1.0f};
inline const glm::vec4 COIN{1.0f, 0.82f, 0.15f, 1.0f};
inline const glm::vec4 SKY{0.52f, 0.74f, 0.93f, 1.0f};

// Rings get warmer with the value they pay.
inline glm::vec4 HoleRing(int32_t value) {
    // Checked from the highest threshold down: 50 to 99 gives orange, anything below 30
    // near-white.
    if (value >= 100) return {0.95f, 0.25f, 0.25f, 1.0f};
    if (value >= 50) return {0.98f, 0.6f, 0.15f, 1.0f};
    if (value >= 30) return {0.95f, 0.9f, 0.3f, 1.0f};
    return {0.9f, 0.95f, 0.95f, 1.0f};
}

}  // namespace game::colors

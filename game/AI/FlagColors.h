#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>

namespace game {

// The flag pictures as plain colours (RGBA, 0..1): a flag is an index into this table, 9 is the
// player's default.
inline constexpr std::array<glm::vec4, 10> FLAG_COLORS{{
    {0.86f, 0.16f, 0.18f, 1.0f},  // red
    {0.13f, 0.36f, 0.80f, 1.0f},  // blue
    {0.10f, 0.62f, 0.30f, 1.0f},  // green
    {0.98f, 0.80f, 0.12f, 1.0f},  // yellow
    {0.97f, 0.50f, 0.10f, 1.0f},  // orange
    {0.55f, 0.24f, 0.72f, 1.0f},  // purple
    {0.10f, 0.70f, 0.78f, 1.0f},  // teal
    {0.93f, 0.42f, 0.66f, 1.0f},  // pink
    {0.95f, 0.95f, 0.95f, 1.0f},  // white
    {0.20f, 0.22f, 0.26f, 1.0f},  // charcoal
}};

// The colour of a flag; indices outside the table wrap around it.
constexpr glm::vec4 FlagColor(int32_t flagIndex) {
    const auto count = static_cast<int32_t>(FLAG_COLORS.size());
    const int32_t wrapped = ((flagIndex % count) + count) % count;
    return FLAG_COLORS[static_cast<size_t>(wrapped)];
}

}  // namespace game

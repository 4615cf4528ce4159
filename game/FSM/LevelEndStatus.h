#pragma once

#include <cstdint>

namespace game {

// The result of a match for the player.
enum class LevelEndStatus : int32_t {
    Win = 0,
    Lose = 1,
};

}  // namespace game

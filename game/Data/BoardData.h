#pragma once

#include "game/Data/TemplateData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A scoring hole: x across the board, s metres up the slope, and what it pays.
struct HoleLayout {
    float x = 0.0f;
    float s = 0.0f;
    int32_t value = 10;
};

// A collectible lying on the slope.
struct CoinLayout {
    float x = 0.0f;
    float s = 0.0f;
    int32_t value = 20;
};

// One board, as the boards file describes it: its template with where it stands, and the holes
// and collectibles on the shared surface that the template builds.
struct BoardData {
    TemplateData templateData;
    std::string name;
    int32_t difficulty = 1;  // 1 (easy) and up: a label for designers, not read by the game
    std::vector<HoleLayout> holes;
    std::vector<CoinLayout> coins;
};

}  // namespace game

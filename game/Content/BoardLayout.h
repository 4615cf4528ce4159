#pragma once

#include <cstdint>
#include <filesystem>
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

// One board: its holes and collectibles on the shared surface.
struct BoardLayout {
    std::string name;
    int32_t difficulty = 1;  // 1 (easy) and up: a label for designers, not read by the game
    std::vector<HoleLayout> holes;
    std::vector<CoinLayout> coins;
};

// Every board of the game: the normal boards in play order, the bonus boards and the alternate
// board with its price in tickets.
struct BoardCatalog {
    std::vector<BoardLayout> boards;
    std::vector<BoardLayout> bonusBoards;
    BoardLayout alternateBoard;
    int32_t alternateBoardPrice = 0;

    // An unreadable file or a malformed entry throws std::runtime_error.
    static BoardCatalog Load(const std::filesystem::path& file);
};

}  // namespace game

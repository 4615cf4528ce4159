#pragma once

#include "game/Data/BoardData.h"

#include <vector>

namespace game {

// The boards of the game (editor data). Each list must hold at least one entry.
struct BoardsSO {
    std::vector<BoardData> boards;       // the normal boards in play order
    std::vector<BoardData> bonusBoards;  // the boards of a new world's first match
};

}  // namespace game

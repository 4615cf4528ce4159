#pragma once

#include "game/FSM/LevelEndStatus.h"
#include "game/FSM/State.h"

#include <cstdint>

namespace game {

// The level end. Both fields keep their values until the next level end writes them again.
class LevelEndState final : public State {
public:
    // The result of the match just decided, written by the referee before it requests LevelEnd,
    // so every callback of the change already sees it.
    LevelEndStatus Status = LevelEndStatus::Win;
    // The board index after the level, written by the board manager's LevelEnd entry callback.
    int32_t LevelIndex = 0;
};

}  // namespace game

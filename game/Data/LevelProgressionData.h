#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>

namespace game {

// Save record "LevelProgressionData.json": where the player stands in the game. One live
// object while the game runs, loaded by BoardManager and shared through the query Get.
class LevelProgressionData {
public:
    // The number of won levels, bonus boards included; the index into the normal boards before
    // clamping. Older data may hold a negative value.
    int32_t currentRawBoardIndex = 0;
    // The index into the bonus boards before clamping; nothing changes it.
    int32_t currentRawBonusBoardIndex = 0;
    // Kept in the file; nothing reads it.
    bool isBonusBoardActive = false;

    // One more won level; stays at the largest value instead of overflowing.
    void IncrementBoardIndex();
};

BALLGAME_SAVE_RECORD(LevelProgressionData, "LevelProgressionData", BALLGAME_SAVE_FIELD(currentRawBoardIndex),
                     BALLGAME_SAVE_FIELD(currentRawBonusBoardIndex), BALLGAME_SAVE_FIELD(isBonusBoardActive))

}  // namespace game

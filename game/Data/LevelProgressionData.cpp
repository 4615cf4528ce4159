/*
 * Adds a won level, testing the limit first because signed overflow is undefined.
 */
#include "game/Data/LevelProgressionData.h"

#include <limits>

namespace game {

void LevelProgressionData::IncrementBoardIndex() {
    if (currentRawBoardIndex < std::numeric_limits<int32_t>::max()) ++currentRawBoardIndex;
}

}  // namespace game

#pragma once

#include "game/Save/SaveRecord.h"

namespace game {

// Save record "AlternateLevelSaveData.json": the alternate board. It counts as switched in only
// when both flags are true.
class AlternateLevelSaveData {
public:
    // Set by a successful purchase only, never from other data.
    bool Purchased = false;
    // The player's switch.
    bool IsEnabled = false;

    bool IsAlternateBoardOn() const { return Purchased && IsEnabled; }
};

BALLGAME_SAVE_RECORD(AlternateLevelSaveData, "AlternateLevelSaveData", BALLGAME_SAVE_FIELD(Purchased),
                     BALLGAME_SAVE_FIELD(IsEnabled))

}  // namespace game

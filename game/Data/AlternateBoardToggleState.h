#pragma once

#include "game/Save/SaveRecord.h"

namespace game {

// Save record "AlternateBoardToggleState.json": the alternate-board panel's copy of the board's
// state. The legacy migration writes it too.
struct AlternateBoardToggleState {
    bool IsEnabled = false;  // the alternate board is switched on
    bool IsBought = false;   // the alternate board is owned
};

BALLGAME_SAVE_RECORD(AlternateBoardToggleState, "AlternateBoardToggleState", BALLGAME_SAVE_FIELD(IsEnabled),
                     BALLGAME_SAVE_FIELD(IsBought))

}  // namespace game

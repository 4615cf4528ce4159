#pragma once

#include "game/Save/SaveRecord.h"

namespace game {

// Save record "TutorialData.json": whether the first-play hint has been completed. The legacy
// migration writes it too.
struct TutorialData {
    bool completed = false;
};

BALLGAME_SAVE_RECORD(TutorialData, "TutorialData", BALLGAME_SAVE_FIELD(completed))

}  // namespace game

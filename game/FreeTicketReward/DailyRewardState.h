#pragma once

#include "game/Core/DateTime.h"
#include "game/Save/SaveRecord.h"

namespace game {

// Save record "DailyRewardState.json": when the daily reward was last granted, in local time
// (only the calendar date counts). The default, 0001-01-01T00:00:00, makes the first start grant.
struct DailyRewardState {
    DateTime LastGrantDate;
};

BALLGAME_SAVE_RECORD(DailyRewardState, "DailyRewardState", BALLGAME_SAVE_FIELD(LastGrantDate))

}  // namespace game

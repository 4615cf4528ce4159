#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>

namespace game {

// Save record "FreeTicketRewardData.json": when the free tickets were last claimed.
struct FreeTicketRewardData {
    // Whole seconds since 1970-01-01T00:00:00Z (Unix time) of the last claim; 0: never claimed.
    int64_t LastRewardTimestamp = 0;
    // The availability computed last.
    bool IsRewardAvailable = true;
};

BALLGAME_SAVE_RECORD(FreeTicketRewardData, "FreeTicketRewardData", BALLGAME_SAVE_FIELD(LastRewardTimestamp),
                     BALLGAME_SAVE_FIELD(IsRewardAvailable))

}  // namespace game

#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>

namespace game {

// Save record "UserFlagData.json": the player's flag, an index into the flag pictures. Written
// by UserFlagDataContainer at the first start (the default flag) and at every change.
class UserFlagData {
public:
    int32_t FlagIndex = 0;
};

BALLGAME_SAVE_RECORD(UserFlagData, "UserFlagData", BALLGAME_SAVE_FIELD(FlagIndex))

}  // namespace game

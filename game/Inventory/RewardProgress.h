#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <string>

namespace game {

// How many rewarded advertisements have been watched toward unlocking one item; part of
// InventoryData (the file names it InventoryData+RewardProgress).
struct RewardProgress {
    RewardProgress(std::string itemId, int32_t requiredCount)
        : ItemId(std::move(itemId)), RequiredCount(requiredCount) {}

    std::string ItemId;
    int32_t CurrentCount = 0;
    int32_t RequiredCount = 0;
};

BALLGAME_SAVE_RECORD(RewardProgress, "InventoryData+RewardProgress", BALLGAME_SAVE_CONSTRUCTOR(ItemId, RequiredCount),
                     BALLGAME_SAVE_FIELD(ItemId), BALLGAME_SAVE_FIELD(CurrentCount), BALLGAME_SAVE_FIELD(RequiredCount))

}  // namespace game

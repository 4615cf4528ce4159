#pragma once

#include "game/Save/SaveRecord.h"
#include "game/SharedTypes/AchievementData.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

BALLGAME_SAVE_RECORD(AchievementData, "AchievementData", BALLGAME_SAVE_FIELD(AchievementId),
                     BALLGAME_SAVE_FIELD(AchievementDescription), BALLGAME_SAVE_FIELD(AchievementProgress))

// Save record "AchievementSaveData.json": the lifetime counters, by position. Written by the
// achievements after every change and once by the legacy migration. A fresh object holds no
// array; an array may hold null entries and any number of counters when the file was damaged.
class AchievementSaveData {
public:
    std::optional<std::vector<std::shared_ptr<game::AchievementData>>> AchievementData;
};

BALLGAME_SAVE_RECORD(AchievementSaveData, "AchievementSaveData", BALLGAME_SAVE_FIELD(AchievementData))

}  // namespace game

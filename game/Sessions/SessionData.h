#pragma once

#include "game/Core/DateTime.h"
#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Save record "SessionData.json": how the player has used the game over time. Dates are UTC;
// a missing file gives these defaults, which make the launch a first launch.
struct SessionData {
    int32_t Count = 0;                                         // launches counted so far
    DateTime InstallDate{0, DateTimeKind::Utc};                // the first launch
    std::optional<std::string> FirstAppVersion;                // the application version at the first launch
    DateTime LastEnterDate{0, DateTimeKind::Utc};              // the latest launch
    int32_t ActiveDays = 1;                                    // the first day counts as 1
    DateTime LastFirstDailySessionTime{0, DateTimeKind::Utc};  // the start of the latest session
    bool FirstTime = true;                                     // not yet through a first launch
    int32_t TotalLevelAttempt = 0;                             // levels ended, won or lost
    int32_t ActivePlaytime = 0;                                // whole minutes of play over all launches
    bool HasAlternativeBoard = false;                          // the alternate board has been reported owned
};

BALLGAME_SAVE_RECORD(SessionData, "SessionData", BALLGAME_SAVE_FIELD(Count), BALLGAME_SAVE_FIELD(InstallDate),
                     BALLGAME_SAVE_FIELD(FirstAppVersion), BALLGAME_SAVE_FIELD(LastEnterDate),
                     BALLGAME_SAVE_FIELD(ActiveDays), BALLGAME_SAVE_FIELD(LastFirstDailySessionTime),
                     BALLGAME_SAVE_FIELD(FirstTime), BALLGAME_SAVE_FIELD(TotalLevelAttempt),
                     BALLGAME_SAVE_FIELD(ActivePlaytime), BALLGAME_SAVE_FIELD(HasAlternativeBoard))

}  // namespace game

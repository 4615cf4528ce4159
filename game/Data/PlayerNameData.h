#pragma once

#include "game/Save/SaveRecord.h"

#include <optional>
#include <string>

namespace game {

// Save record "PlayerNameData.json": the name the player entered. Written only when the player
// submits a name; a fresh object holds none.
class PlayerNameData {
public:
    std::optional<std::string> PlayerName;
};

BALLGAME_SAVE_RECORD(PlayerNameData, "PlayerNameData", BALLGAME_SAVE_FIELD(PlayerName))

}  // namespace game

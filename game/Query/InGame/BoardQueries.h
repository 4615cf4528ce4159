#pragma once

#include "game/Query/QueryTypeName.h"

#include <string_view>

// The board and the level progression.
namespace game {

class LevelProgressionData;

struct BonusBoardStatusRequest {
    static constexpr std::string_view TYPE_NAME = "BonusBoardStatusRequest";
};
struct BonusBoardStatusResponse {
    static constexpr std::string_view TYPE_NAME = "BonusBoardStatusResponse";
    bool IsBonusBoard = false;  // the last level end opened a new world (false after every launch)
};

// Asked with QueryRef; answers the live progression record.
struct Get {
    static constexpr std::string_view TYPE_NAME = "Get";
};

template <>
struct QueryTypeName<LevelProgressionData> {
    static constexpr std::string_view VALUE = "LevelProgressionData";
};

}  // namespace game

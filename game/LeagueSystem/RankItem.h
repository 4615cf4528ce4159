#pragma once

#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <string>

namespace game {

// One row of the league leaderboard, owned by the record's list.
class RankItem {
public:
    int32_t order = 0;  // 0-based place; shown as order + 1
    std::string name;
    int32_t score = 0;
    int32_t flag = 0;  // index into the flag pictures
};

BALLGAME_SAVE_RECORD(RankItem, "RankItem", BALLGAME_SAVE_FIELD(order), BALLGAME_SAVE_FIELD(name),
                     BALLGAME_SAVE_FIELD(score), BALLGAME_SAVE_FIELD(flag))

}  // namespace game

#pragma once

#include "game/SharedTypes/LeagueType.h"

#include <cstdint>
#include <vector>

namespace game {

// One entry of the league-type map: the league indices that share a league type.
struct LeagueTypeMapData {
    std::vector<int32_t> leagueIndex;
    LeagueType leagueType = LeagueType::Amateur1;
};

}  // namespace game

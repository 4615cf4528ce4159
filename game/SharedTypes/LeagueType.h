#pragma once

#include <cstdint>

namespace game {

// The fifteen leagues, lowest first.
enum class LeagueType : int32_t {
    Amateur1 = 0,
    Amateur2,
    Amateur3,
    College1,
    College2,
    College3,
    Professional1,
    Professional2,
    Professional3,
    Expert1,
    Expert2,
    Expert3,
    Master1,
    Master2,
    Master3,
};

}  // namespace game

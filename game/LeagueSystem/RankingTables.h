#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The tables a new league record starts with (the data file "leagues.json"): a fresh record and
// a record that cannot serve take them; a loaded record keeps its own. A data asset of the root
// scope.
struct RankingTables {
    std::vector<std::string> LeagueNames;   // by league index
    std::vector<int32_t> PlayersPerLeague;  // rows per league, each at least 1; as long as LeagueNames
    std::vector<int32_t> TicketRewards;     // kept in the record; nothing reads it
    int32_t TargetScoreIncreaseAmount = 0;  // target score step per league
    std::vector<std::string> BotNames;      // the opponent-name pool, never empty
};

}  // namespace game

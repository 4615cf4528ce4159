#pragma once

#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/LeagueTypeMapData.h"
#include "game/LeagueSystem/LeaguesSO.h"
#include "game/LeagueSystem/RankingTables.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace game {

// What the league data files give: the tables new leaderboards start from, the leagues' names,
// types and colours, and the flag pictures. The assets are shared with the root scope.
struct LeagueContent {
    static constexpr const char* LEAGUES_FILE = "leagues.json";
    static constexpr const char* FLAGS_FILE = "flags.json";
    // The opponent-name pool: this many entries, each 3 to 10 characters.
    static constexpr size_t BOT_NAME_COUNT = 144;
    static constexpr size_t MIN_FLAG_COUNT = 10;

    std::shared_ptr<RankingTables> tables = std::make_shared<RankingTables>();
    std::shared_ptr<LeaguesSO> leagues = std::make_shared<LeaguesSO>();
    std::shared_ptr<FlagSO> flags = std::make_shared<FlagSO>();
    std::vector<LeagueTypeMapData> leagueTypeMap;  // the league-type mapper's entries
    std::vector<glm::vec4> leagueColors;           // the ranking panel's title colour, by league index
    glm::vec4 nirvanaLeagueColor{1.0f};            // the title colour past the table
};

}  // namespace game

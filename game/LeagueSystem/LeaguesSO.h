#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The leagues' names, icons and badges (sprite ids), by league index. A data asset of the root
// scope, read from "leagues.json".
struct LeaguesSO {
    struct LeagueData {
        std::string icon;   // empty past the table
        std::string badge;  // empty without badges
        std::string name;   // empty past the table
    };

    std::vector<std::string> LeagueNames;
    std::vector<std::string> LeagueIcons;
    std::vector<std::string> LeagueBadges;

    // Entry leagueIndex of the icons and the names; the badges repeat (leagueIndex mod their count).
    LeagueData GetLeagueData(int32_t leagueIndex) const;
};

}  // namespace game

/*
 * Gathers one league's icon, name and badge from three separate lists, which may differ in length.
 */
#include "game/LeagueSystem/LeaguesSO.h"

namespace game {
namespace {

std::string EntryOrEmpty(const std::vector<std::string>& entries, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)]
                                                                     : std::string();
}

}  // namespace

LeaguesSO::LeagueData LeaguesSO::GetLeagueData(int32_t leagueIndex) const {
    LeagueData data{EntryOrEmpty(LeagueIcons, leagueIndex), {}, EntryOrEmpty(LeagueNames, leagueIndex)};
    // The emptiness test also guards the modulo against a zero divisor. With 5 badges, league 7
    // gets badge 2; a negative index gets none.
    if (!LeagueBadges.empty() && leagueIndex >= 0)
        data.badge = LeagueBadges[static_cast<size_t>(leagueIndex) % LeagueBadges.size()];
    return data;
}

}  // namespace game

/*
 * Keeps the record's lookups defined for league indices beyond its tables, and keeps the player's
 * name the same in the record and in the leaderboard row.
 */
#include "game/LeagueSystem/RankingData.h"

#include "game/LeagueSystem/RankingTables.h"

#include <algorithm>

namespace game {

void RankingData::SetPlayerName(std::string name) {
    if (PlayerOrder >= 0 && static_cast<size_t>(PlayerOrder) < RankItems.size())
        RankItems[static_cast<size_t>(PlayerOrder)].name = name;
    // Moved last, because the row above still needs to copy the name.
    PlayerName = std::move(name);
}

std::string RankingData::LeagueLabel(int32_t league) const {
    const auto named = static_cast<int64_t>(LeagueNames.size());
    if (league >= 0 && league < named) return LeagueNames[static_cast<size_t>(league)];
    // With 10 named leagues, index 10 gives 10 - 10 + 1 = 1; 64-bit arithmetic keeps the sum from
    // overflowing.
    return NIRVANA_LEAGUE_PREFIX + std::to_string(static_cast<int64_t>(league) - named + 1);
}

int32_t RankingData::PlayersInLeague(int32_t league) const {
    if (PlayersPerLeague.empty()) return 0;
    const size_t index = std::min(static_cast<size_t>(std::max(league, 0)), PlayersPerLeague.size() - 1);
    return PlayersPerLeague[index];
}

bool RankingData::TablesServe(int32_t league) const {
    if (league < 0 || LeagueNames.empty() || PlayersPerLeague.empty()) return false;
    if (std::any_of(PlayersPerLeague.begin(), PlayersPerLeague.end(), [](int32_t rows) { return rows < 1; }))
        return false;
    const auto index = static_cast<size_t>(league);
    // With 3 names and 2 sizes, league 2 fails for want of its own size, while league 3 passes and
    // shares the last size.
    return index >= LeagueNames.size() || index < PlayersPerLeague.size();
}

void RankingData::UseTables(const RankingTables& tables) {
    LeagueNames = tables.LeagueNames;
    PlayersPerLeague = tables.PlayersPerLeague;
    TicketRewards = tables.TicketRewards;
    TargetScoreIncreaseAmount = tables.TargetScoreIncreaseAmount;
}

}  // namespace game

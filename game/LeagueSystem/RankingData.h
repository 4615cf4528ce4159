#pragma once

#include "game/LeagueSystem/RankItem.h"
#include "game/Save/SaveRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct RankingTables;

// Save record "RankingData.json": the player's league and its leaderboard. One live object while
// the game runs, owned by RankDataManager and shared with every reader (RankUpdateEvent carries
// it) and with the save system's cache.
//
// The tables (LeagueNames, PlayersPerLeague, TicketRewards, TargetScoreIncreaseAmount, BotNames)
// are part of the record: a loaded record uses the values of its file. A fresh object has none;
// the league data manager gives it the tables of the data files (UseTables).
class RankingData {
public:
    // Target score of league 0; league L aims at BASE_TARGET_SCORE + TargetScoreIncreaseAmount x L.
    static constexpr int32_t BASE_TARGET_SCORE = 100;
    static constexpr const char* NIRVANA_LEAGUE_PREFIX = "NIRVANA LEAGUE ";

    int32_t CurrentLeague = 0;              // league index, 0-based
    std::optional<std::string> PlayerName;  // none: the game has no player yet
    int32_t PlayerOrder = 0;                // index of the player's row in RankItems (0: first place)
    int32_t PlayerScore = 0;                // league points, never negative
    int32_t PlayerFlag = 0;                 // flag picture index of the player
    int32_t TargetScore = 0;                // target score of the current league
    int32_t ScoreReward = 0;                // league points won or lost per level
    int32_t TicketReward = 0;               // set with ScoreReward; nothing reads it
    bool ReadyForLeagueUpgrade = false;     // promotion flagged, carried out when the level end is left
    std::vector<RankItem> RankItems;        // the leaderboard, first place first
    std::vector<std::string> LeagueNames;
    std::vector<int32_t> PlayersPerLeague;
    std::vector<int32_t> TicketRewards;  // nothing reads it
    int32_t TargetScoreIncreaseAmount = 0;
    std::optional<std::vector<std::string>> BotNames;  // the opponent-name pool; none until set

    // The player's name, in the record and in the row at PlayerOrder (when there is one).
    void SetPlayerName(std::string name);

    // Entry `league` of LeagueNames; past the table "NIRVANA LEAGUE n", n counting from 1.
    std::string LeagueLabel(int32_t league) const;
    std::string CurrentLeagueLabel() const { return LeagueLabel(CurrentLeague); }
    // Rows of a league's leaderboard: entry `league` of PlayersPerLeague, its last entry for every
    // index past the table (and 0 for an empty table).
    int32_t PlayersInLeague(int32_t league) const;
    int32_t TargetScoreOf(int32_t league) const { return BASE_TARGET_SCORE + TargetScoreIncreaseAmount * league; }

    // The record's tables can build and label a leaderboard of `league`: names and sizes present,
    // every size at least 1, and a named league has its own size.
    bool TablesServe(int32_t league) const;
    // Copies the league tables (not the name pool).
    void UseTables(const RankingTables& tables);
};

BALLGAME_SAVE_RECORD(RankingData, "RankingData", BALLGAME_SAVE_FIELD(CurrentLeague), BALLGAME_SAVE_FIELD(PlayerName),
                     BALLGAME_SAVE_FIELD(PlayerOrder), BALLGAME_SAVE_FIELD(PlayerScore),
                     BALLGAME_SAVE_FIELD(PlayerFlag), BALLGAME_SAVE_FIELD(TargetScore),
                     BALLGAME_SAVE_FIELD(ScoreReward), BALLGAME_SAVE_FIELD(TicketReward),
                     BALLGAME_SAVE_FIELD(ReadyForLeagueUpgrade), BALLGAME_SAVE_FIELD(RankItems),
                     BALLGAME_SAVE_FIELD(LeagueNames), BALLGAME_SAVE_FIELD(PlayersPerLeague),
                     BALLGAME_SAVE_FIELD(TicketRewards), BALLGAME_SAVE_FIELD(TargetScoreIncreaseAmount),
                     BALLGAME_SAVE_FIELD(BotNames))

}  // namespace game

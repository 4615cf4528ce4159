#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class IQueryService;
class RankingData;

// Makes a league's leaderboard: computer-named opponents whose scores fall strictly from row to
// row, none of them a multiple of the score reward, and the player last with 0 points. The query
// bus, the random source and the name pool must outlive the generator.
class RankingGenerator {
public:
    // Highest extra points an opponent's score gets on top of its step: 0 .. MAX_SCORE_JITTER.
    static constexpr int MAX_SCORE_JITTER = 4;
    // Leaderboard opponents take the flags 0 .. BOT_FLAG_COUNT - 1.
    static constexpr int BOT_FLAG_COUNT = 10;

    RankingGenerator(IQueryService& queryService, engine::Random& random, const std::vector<std::string>& botNames);

    // A new leaderboard of entry CurrentLeague of PlayersPerLeague rows for the record's target
    // score; asks the player's flag (UserFlagDataRequest). Names come from the record's pool (the
    // built-in one while it has none). The record needs a size for its league
    // (RankingData::TablesServe).
    void CreateNewRanking(RankingData& data);
    // The score of the opponent in row botIndex of `total` rows, aiming below `aim`.
    int32_t CalculateBotScore(int32_t aim, int32_t total, int32_t botIndex, int32_t scoreReward);
    // The built-in name pool; a new copy each call.
    std::vector<std::string> GetDefaultBotNames() const { return *_botNames; }

private:
    IQueryService* _queryService;
    engine::Random* _random;
    const std::vector<std::string>* _botNames;
};

}  // namespace game

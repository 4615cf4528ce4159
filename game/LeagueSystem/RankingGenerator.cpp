/*
 * Fills a record's leaderboard with random opponents and puts the player in the last row with no
 * points. CreateNewRanking reads the league, target score and score reward from the record, so
 * these must be set beforehand, and it asks CalculateBotScore for each opponent's points. It
 * replaces the old rows and resets the player's place and score to match the new ones.
 */
#include "game/LeagueSystem/RankingGenerator.h"

#include "game/LeagueSystem/RankingData.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/LeagueQueries.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <cmath>

namespace game {

RankingGenerator::RankingGenerator(IQueryService& queryService, engine::Random& random,
                                   const std::vector<std::string>& botNames)
    : _queryService(&queryService), _random(&random), _botNames(&botNames) {}

void RankingGenerator::CreateNewRanking(RankingData& data) {
    const int32_t total = data.PlayersInLeague(data.CurrentLeague);
    const int32_t aim = data.TargetScore;
    engine::Log::Info("player flag query ");
    // Refreshed before the rows are built, because the player's row copies it.
    data.PlayerFlag = _queryService->Query<UserFlagDataResponse>(UserFlagDataRequest{}).FlagIndex;
    data.RankItems.clear();
    const bool ownPool = data.BotNames && !data.BotNames->empty();
    const std::vector<std::string>& names = ownPool ? *data.BotNames : *_botNames;
    for (int32_t i = 0; i < total; ++i) {
        // Both draws happen for the player's row too, so every row consumes the same randomness.
        std::string name = names[static_cast<size_t>(_random->Range(0, static_cast<int>(names.size())))];
        int32_t flag = _random->Range(0, BOT_FLAG_COUNT);
        int32_t score = 0;
        if (i == total - 1) {
            name = data.PlayerName.value_or(std::string());
            flag = data.PlayerFlag;
        } else {
            score = CalculateBotScore(aim, total, i, data.ScoreReward);
        }
        data.RankItems.push_back(RankItem{i, std::move(name), score, flag});
    }
    data.PlayerOrder = total - 1;
    data.PlayerScore = 0;
}

int32_t RankingGenerator::CalculateBotScore(int32_t aim, int32_t total, int32_t botIndex, int32_t scoreReward) {
    // The upper bound is exclusive, hence the + 1.
    const int jitter = _random->Range(0, MAX_SCORE_JITTER + 1);
    // Single precision on purpose: every term is a whole number, so the result is exact.
    const float step = std::floor(static_cast<float>(aim) / static_cast<float>(total));
    // Higher rows get more steps. For an aim of 100 and 15 rows the step is 6, so row 5 with a
    // jitter of 4 scores 4 + 6 x 10 = 64.
    const float raw = static_cast<float>(jitter) + step * static_cast<float>(total - botIndex);
    auto score = static_cast<int32_t>(std::nearbyint(raw));
    // Moves the score off multiples of the reward, where the player's points land when counted up
    // from 0: with a reward of 20, 60 becomes 61. The zero test prevents a division by zero.
    if (scoreReward != 0 && score % scoreReward == 0) score += 1;
    if (score >= aim) score = total - 1;
    if (score <= 1) score = 1;
    return score;
}

}  // namespace game

/*
 * Generates leaderboards straight from a hand-made record, without scenes, saves or frames, and
 * checks the scores, order, names and flags of the rows. The generator asks for the player's flag
 * through the query service, draws from a seeded random source and writes its result into the
 * record it is given. Because scores are drawn, the tests check ranges and relations between rows,
 * and exact values just where no draw can change them.
 */
#include "tests/support/TestAssets.h"

#include "game/Content/LeagueContentLoader.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/LeagueSystem/RankingGenerator.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/QueryService.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Stands in for the owner of the player's flag. Its 7 is the value expected later in the player's
// row.
struct FlagStub {
    int32_t flag = 7;
    UserFlagDataResponse Answer(const UserFlagDataRequest&) { return {flag}; }
};

class RankingGeneratorTest : public ::testing::Test {
protected:
    // The handler is registered in the body, after all members are built and before a test
    // generates anything.
    RankingGeneratorTest() : content(LoadLeagueContent(AssetsDirectory())) {
        queries.RegisterHandler<&FlagStub::Answer>(flagStub);
    }

    RankingData RecordInLeague(int32_t league) {
        RankingData data;
        data.UseTables(*content.tables);
        data.BotNames = content.tables->BotNames;
        data.PlayerName = "YOU";
        data.ScoreReward = 20;
        data.CurrentLeague = league;
        data.TargetScore = data.TargetScoreOf(league);
        // A leftover score, so that the 0 expected after generation proves a reset.
        data.PlayerScore = 60;
        return data;
    }

    LeagueContent content;
    QueryService queries;
    FlagStub flagStub;
    engine::Random random{20240611};
    // Declared last because it is built from the queries, the random source and the name pool
    // above it.
    RankingGenerator generator{queries, random, content.tables->BotNames};
};

// Opponents' scores fall strictly, never equal a multiple of the reward and stay below the
// target; the player stands last with 0 points and its own flag.
void ExpectLeaderboard(const RankingData& data, int32_t rows) {
    // A wrong size ends this helper at once, which keeps the indexing below in range.
    ASSERT_EQ(data.RankItems.size(), static_cast<size_t>(rows));
    for (int32_t i = 0; i < rows; ++i) EXPECT_EQ(data.RankItems[static_cast<size_t>(i)].order, i);
    // Stops before the player's row, whose 0 points are a multiple of the reward.
    for (int32_t i = 0; i + 1 < rows; ++i) {
        const RankItem& row = data.RankItems[static_cast<size_t>(i)];
        // The player's score moves in steps of 20, so an opponent that avoids multiples of 20 can
        // never tie with the player.
        EXPECT_NE(row.score % 20, 0) << "row " << i;
        EXPECT_LT(row.score, data.TargetScore) << "row " << i;
        EXPECT_GE(row.flag, 0);
        EXPECT_LT(row.flag, RankingGenerator::BOT_FLAG_COUNT);
        if (i > 0) {
            // In the first league, base scores lie 7 apart and up to 4 is added, leaving at least
            // 3 between neighbours. Moving the lower one off a multiple of 20 costs one more,
            // which leaves 2.
            EXPECT_LE(row.score, data.RankItems[static_cast<size_t>(i - 1)].score - 2) << "row " << i;
        }
    }
    const RankItem& player = data.RankItems.back();
    EXPECT_EQ(player.name, "YOU");
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.flag, 7);
    EXPECT_EQ(data.PlayerOrder, rows - 1);
    EXPECT_EQ(data.PlayerScore, 0);
    EXPECT_EQ(data.PlayerFlag, 7);
}

TEST_F(RankingGeneratorTest, FirstLeagueHasThirteenRowsUnderItsTargetOfOneHundred) {
    for (int round = 0; round < 20; ++round) {
        RankingData data = RecordInLeague(0);
        generator.CreateNewRanking(data);
        ExpectLeaderboard(data, 13);
        // The base is floor(100 / 13) = 7 points for each row from the bottom up: 7 x 13 = 91 for
        // the top row and 7 x 2 = 14 for row 11, plus 0 to 4.
        EXPECT_GE(data.RankItems[0].score, 91);
        EXPECT_LE(data.RankItems[0].score, 95);
        EXPECT_GE(data.RankItems[11].score, 14);
        EXPECT_LE(data.RankItems[11].score, 18);
        for (const RankItem& row : data.RankItems)
            EXPECT_TRUE(row.order == 12 || std::find(content.tables->BotNames.begin(), content.tables->BotNames.end(),
                                                     row.name) != content.tables->BotNames.end());
    }
}

TEST_F(RankingGeneratorTest, LastNamedLeagueHasNinetySixRowsTopScoringJustBelowEightHundred) {
    RankingData data = RecordInLeague(14);
    generator.CreateNewRanking(data);
    ExpectLeaderboard(data, 96);
    // floor(800 / 96) x 96 = 768, plus 0 to 4.
    EXPECT_GE(data.RankItems[0].score, 768);
    EXPECT_LE(data.RankItems[0].score, 772);
}

TEST_F(RankingGeneratorTest, NirvanaLeagueTakesTheLastTableSize) {
    // League 17 lies past the size table, so the last entry is used instead of an index out of
    // range.
    RankingData data = RecordInLeague(17);
    generator.CreateNewRanking(data);
    ExpectLeaderboard(data, 96);
}

TEST_F(RankingGeneratorTest, ScoresReachingTheAimOrAMultipleOfTheRewardMove) {
    // floor(13 / 13) x 13 = 13 plus 0 to 4 always reaches the aim of 13.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(generator.CalculateBotScore(13, 13, 0, 20), 12);
    // Every score is a multiple of a reward of 1, so 91 to 95 each move up by one.
    for (int draw = 0; draw < 10; ++draw) {
        // The move happens once and does not repeat until the score stops being a multiple, which
        // a reward of 1 would never allow.
        const int32_t score = generator.CalculateBotScore(100, 13, 0, 1);
        EXPECT_GE(score, 92);
        EXPECT_LE(score, 96);
    }
}

TEST_F(RankingGeneratorTest, DefaultNamesAreAFreshCopyOfThePool) {
    std::vector<std::string> names = generator.GetDefaultBotNames();
    EXPECT_EQ(names, content.tables->BotNames);
    // Emptying the returned list must leave the generator's pool whole for the next caller.
    names.clear();
    EXPECT_EQ(generator.GetDefaultBotNames().size(), LeagueContent::BOT_NAME_COUNT);
}

}  // namespace
}  // namespace game::test

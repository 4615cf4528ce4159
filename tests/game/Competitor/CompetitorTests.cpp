/*
 * Checks how equal results in a row arm a strike that doubles the next result, and what the
 * competitor passes on to its score manager. A recording manager stands in for the referee and
 * keeps the points and strike flags, while TestCompetitor exposes the state left behind. A
 * competitor must be initialised with a manager before it adds scores, or the result is dropped.
 */
#include "tests/game/Competitor/TestCompetitor.h"

#include "game/MatchContracts/IScoreManager.h"

#include "engine/platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace game::test {
namespace {

using ::testing::ElementsAreArray;

// Records what the competitor hands over; `during` runs inside AddScore, as the level end does.
class RecordingScoreManager final : public IScoreManager {
public:
    void AddScore(IScoreSource&, int32_t points, bool hasStrikeEffect) override {
        recorded.push_back(points);
        flags.push_back(hasStrikeEffect);
        // Runs after the points are recorded but before control returns to the competitor, so a
        // test can change the competitor's state in the middle of its AddScore.
        if (during) during();
    }
    std::vector<int32_t> GetScores(const IScoreSource&) const override { return recorded; }
    int32_t GetTotalScore(const IScoreSource&) const override { return 0; }

    std::vector<int32_t> recorded;
    std::vector<bool> flags;
    std::function<void()> during;
};

// The raw results go in; the recorded points and doubled flags have one entry per result, and the
// last two fields describe the state after the final one.
struct StrikeCase {
    const char* name;
    std::vector<int32_t> raw;
    std::vector<int32_t> recorded;
    std::vector<bool> doubled;
    bool armedAfter;
    int32_t lastScoreAfter;
};

class CompetitorStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(CompetitorStrike, RecordsDoubledResultsAndFlags) {
    const StrikeCase& c = GetParam();
    RecordingScoreManager referee;
    TestCompetitor competitor("A");
    competitor.Initialize(referee);
    for (int32_t points : c.raw) competitor.AddScore(points);

    EXPECT_THAT(referee.recorded, ElementsAreArray(c.recorded));
    EXPECT_THAT(referee.flags, ElementsAreArray(c.doubled));
    EXPECT_EQ(competitor.HasStrikeEffect(), c.armedAfter);
    EXPECT_EQ(competitor.LastScore(), c.lastScoreAfter);
}

// In the first row the two 20s arm the strike, so the first 30 counts 60. That raw 30 also begins
// a new streak: the second 30 arms again and the third counts 60. Results of 0 and 10 arm nothing
// and leave a last score of -1, yet they still use up an armed strike.
INSTANTIATE_TEST_SUITE_P(
    Table, CompetitorStrike,
    ::testing::Values(
        StrikeCase{"StreakArmsOnEverySecondBall",
                   {20, 20, 30, 30, 30},
                   {20, 20, 60, 30, 60},
                   {false, false, true, false, true},
                   false,
                   30},
        StrikeCase{"TensArmNothing", {10, 10, 10}, {10, 10, 10}, {false, false, false}, false, -1},
        StrikeCase{"ZerosArmNothing", {0, 0}, {0, 0}, {false, false}, false, -1},
        StrikeCase{"ZeroAfterStrikeClearsIt", {20, 20, 0}, {20, 20, 0}, {false, false, true}, false, -1},
        StrikeCase{"TenAfterStrikeCountsTwenty", {20, 20, 10}, {20, 20, 20}, {false, false, true}, false, -1},
        StrikeCase{
            "DoubledResultSeedsNewStreak", {40, 40, 50, 50}, {40, 40, 100, 50}, {false, false, true, false}, true, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Competitor, StrikeCheckRunsAfterTheRefereeWithTheRawResult) {
    // The level end's ResetStrike runs inside the referee's call; the final raw result still
    // seeds the next match afterwards.
    RecordingScoreManager referee;
    // The player flag matters, since OnWin clears the strike just for a player.
    TestCompetitor player("P", true);
    player.Initialize(referee);
    player.AddScore(30);
    player.AddScore(30);
    ASSERT_TRUE(player.HasStrikeEffect());
    referee.during = [&] { player.OnWin(); };
    player.AddScore(40);

    EXPECT_EQ(referee.recorded.back(), 80);
    // The 40 was doubled to 80 by the old strike, which OnWin cleared during the call. The check
    // afterwards stores the raw 40, not 80, as the last score.
    EXPECT_FALSE(player.HasStrikeEffect());
    EXPECT_EQ(player.LastScore(), 40);
}

TEST(Competitor, ResultWithoutRefereeIsDroppedWithWarning) {
    engine::LogCapture log;
    TestCompetitor competitor("A");
    competitor.AddScore(30);
    EXPECT_TRUE(competitor.GetScores().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Result 30 of A dropped: no score manager"));
}

TEST(Competitor, EntityNameIsAFreshLowercaseGuid) {
    TestCompetitor first("A");
    TestCompetitor second("B");
    // Checks the form of five lowercase hexadecimal groups of 8, 4, 4, 4 and 12 digits, not the
    // meaning of single digits.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first.EntityName(), guid)) << first.EntityName();
    EXPECT_NE(first.EntityName(), second.EntityName());
}

}  // namespace
}  // namespace game::test

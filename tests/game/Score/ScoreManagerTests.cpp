/*
 * Plays scripted results into the referee, the object behind scoreManager, and checks who wins,
 * when a tie-break round opens and what is announced. StartMatch has to come first, since a result
 * given outside Gameplay is refused. Most tests then pass results straight to the referee through
 * Feed and compare the fixture's journal, where the order of entries counts as much as their text.
 * A table covers how a match can end, and the tests after it cover late results, a second match, a
 * missing event bus, score queries and a disabled referee.
 */
#include "tests/game/Score/MatchFixture.h"

#include "tests/game/Ball/BallFixture.h"

#include "engine/platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One result as the referee receives it (already through the strike rule).
struct Result {
    const char* who;
    int32_t points;
};

// Results go round by round in the order P, A1, A2, so the very last one is A2's fifth.
// FiveEach(30, 20, 10) gives 15 results and totals of 150, 100 and 50.
std::vector<Result> FiveEach(int32_t player, int32_t a1, int32_t a2) {
    std::vector<Result> results;
    for (int ball = 0; ball < 5; ++ball) {
        results.push_back({"P", player});
        results.push_back({"A1", a1});
        results.push_back({"A2", a2});
    }
    return results;
}

// Takes the first list by value and extends that copy, so the shared TIED_ constants stay
// unchanged for other rows.
std::vector<Result> Then(std::vector<Result> first, const std::vector<Result>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Needs a non-empty list, because pop_back on an empty vector is undefined. Applied to FiveEach it
// leaves A2 with four results and the others with five.
std::vector<Result> WithoutLast(std::vector<Result> results) {
    results.pop_back();
    return results;
}

void Feed(MatchFixture& match, const std::vector<Result>& results) {
    // The map's at() throws for a name other than these three, so a typing error in a table row
    // fails the test instead of being skipped.
    const std::map<std::string, TestCompetitor*> byName{{"P", match.player}, {"A1", match.a1}, {"A2", match.a2}};
    for (const Result& result : results) match.scoreManager->AddScore(*byName.at(result.who), result.points, false);
}

// The journal holds the whole expected list, and an empty one means that nothing may be announced.
// The decided flag is compared with both the referee and the LevelEnd state, which have to agree.
// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
struct EndCase {
    const char* name;
    bool isBonusBoard;
    std::vector<Result> results;
    std::vector<std::string> journal;
    bool decided;
    int32_t tieBreakRound;
};

class ScoreManagerEnd : public ::testing::TestWithParam<EndCase>, public MatchFixture {};

TEST_P(ScoreManagerEnd, DecidesFromTheResults) {
    const EndCase& c = GetParam();
    // Set ahead of StartMatch, so the match begins with the board kind of this row.
    isBonusBoard = c.isBonusBoard;
    StartMatch();
    Feed(*this, c.results);

    // Compares number and order too, so a surplus announcement fails as surely as a missing one.
    EXPECT_THAT(journal, ElementsAreArray(c.journal));
    EXPECT_EQ(scoreManager->IsDecided(), c.decided);
    EXPECT_EQ(flow.Fsm().IsInState(GameStateType::LevelEnd), c.decided);
    EXPECT_EQ(scoreManager->TieBreakRound(), c.tieBreakRound);
}

// P and A1 tie at 5 * 24 = 120 while A2 stays behind at 90, so A2 takes no part in the tie-break.
const std::vector<Result> TIED_120_120_90 = FiveEach(24, 24, 18);
const std::vector<Result> TIED_AT_0 = FiveEach(0, 0, 0);

// In a decided row the losers come first in the order P, A1, A2 and the winner last; Win or Lose
// is told from P's side. In OnlyRoundLeadersPlayOn all three tie at 0, round one gives A1 and A2
// 10 each and P 0, so P drops out, and round two decides for A1 by 5 to 0. The round number keeps
// its last value after the decision. On a bonus board P's five results suffice, even at zero
// points.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreManagerEnd,
    ::testing::Values(
        EndCase{"GoesOnWhileACompetitorHasFewerThanFive", false, WithoutLast(FiveEach(30, 20, 10)), {}, false, 0},
        EndCase{"PlayerOnTopWins",
                false,
                FiveEach(30, 20, 10),
                {"A1 lose", "A2 lose", "P win", "enter Win", "init Win 7"},
                true,
                0},
        EndCase{"OpponentOnTopWins",
                false,
                FiveEach(10, 20, 30),
                {"P lose", "A1 lose", "A2 win", "enter Lose", "init Lose 7"},
                true,
                0},
        EndCase{"TwoTiedLeadersStartRoundOne", false, TIED_120_120_90, {"tiebreak 1 A1,P"}, false, 1},
        EndCase{"TieBreakWithOneLeaderDecides",
                false,
                Then(TIED_120_120_90, {{"A1", 20}, {"P", 30}}),
                {"tiebreak 1 A1,P", "A1 lose", "A2 lose", "P win", "enter Win", "init Win 7"},
                true,
                1},
        EndCase{"RepeatedTieNeedsSevenEach",
                false,
                Then(TIED_120_120_90, {{"A1", 30}, {"P", 30}, {"P", 10}, {"A1", 0}}),
                {"tiebreak 1 A1,P", "tiebreak 2 A1,P", "A1 lose", "A2 lose", "P win", "enter Win", "init Win 7"},
                true,
                2},
        EndCase{"ThreeTiedAtZero", false, TIED_AT_0, {"tiebreak 1 A1,A2,P"}, false, 1},
        EndCase{"OnlyRoundLeadersPlayOn",
                false,
                Then(TIED_AT_0, {{"A1", 10}, {"A2", 10}, {"P", 0}, {"A1", 5}, {"A2", 0}}),
                {"tiebreak 1 A1,A2,P", "tiebreak 2 A1,A2", "P lose", "A2 lose", "A1 win", "enter Lose", "init Lose 7"},
                true,
                2},
        EndCase{"BonusBoardEndsAfterThePlayersFifth",
                true,
                {{"P", 0}, {"P", 0}, {"P", 0}, {"P", 0}, {"P", 0}},
                {"P win", "enter Win", "init Win 7"},
                true,
                0},
        EndCase{"BonusBoardGoesOnBeforeTheFifth", true, {{"P", 50}, {"P", 50}, {"P", 50}, {"P", 50}}, {}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreManager, TieBreakLogLines) {
    engine::LogCapture log;
    MatchFixture match;
    match.StartMatch();
    Feed(match, Then(TIED_120_120_90, {{"A1", 30}, {"P", 30}, {"P", 10}, {"A1", 0}}));
    // Both rounds are played by two competitors, yet the line is expected once: opening round one
    // does not count as continuing, while the 30 to 30 tie in it does.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Tiebreak continues with 2 competitors"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Tiebreak complete - winner determined"), 1u);
}

TEST(ScoreManager, ResultsOutsideGameplayOrAfterTheDecisionAreIgnored) {
    engine::LogCapture log;
    MatchFixture match;
    match.scoreManager->AddScore(*match.player, 30, false);  // before any match
    EXPECT_TRUE(match.scoreManager->GetScores(*match.player).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Result 30 of " + match.player->EntityName() + " ignored: the game is not in Gameplay"));

    match.StartMatch();
    Feed(match, FiveEach(30, 20, 10));
    ASSERT_THAT(match.journal.back(), "init Win 7");
    // Cleared so that the emptiness check below speaks only of the late result.
    match.journal.clear();
    match.scoreManager->AddScore(*match.a1, 100, false);  // a ball still rolling at the level end
    EXPECT_THAT(match.journal, IsEmpty());
    // Five results of 20 make 100; had the late one been recorded, the total would be 200.
    EXPECT_EQ(match.scoreManager->GetTotalScore(*match.a1), 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Result 100 of " + match.a1->EntityName() + " ignored: the match is already decided"));
}

// Entering Gameplay again clears totals and the decision but keeps the same player. The second
// match has another winner than the first, so its journal cannot be mistaken for a repeat.
TEST(ScoreManager, NextGameplayEntryStartsAFreshMatch) {
    MatchFixture match;
    match.StartMatch();
    Feed(match, FiveEach(30, 20, 10));
    match.journal.clear();

    match.StartMatch();
    EXPECT_EQ(match.levelStarts, 2);
    EXPECT_EQ(match.scoreManager->GetTotalScore(*match.player), 0);
    EXPECT_EQ(match.scoreManager->GetPlayer(), match.player);
    EXPECT_FALSE(match.scoreManager->IsDecided());
    Feed(match, FiveEach(10, 30, 20));
    EXPECT_THAT(match.journal, ElementsAre("P lose", "A2 lose", "A1 win", "enter Lose", "init Lose 7"));
}

// Compared with a match that has the bus, "init Win 7" is absent and the level start and scored
// records stay empty. The win and lose entries and the change to LevelEnd still happen, so they do
// not depend on the bus.
TEST(ScoreManager, WithoutAnEventBusRecordsAndDecidesButPublishesNothing) {
    MatchFixture match(/*withEventBus=*/false);
    match.StartMatch();
    Feed(match, FiveEach(30, 20, 10));
    EXPECT_THAT(match.journal, ElementsAre("A1 lose", "A2 lose", "P win", "enter Win"));
    EXPECT_TRUE(match.flow.Fsm().IsInState(GameStateType::LevelEnd));
    EXPECT_EQ(match.scoreManager->GetTotalScore(*match.player), 150);
    EXPECT_EQ(match.levelStarts, 0);
    EXPECT_THAT(match.scored, IsEmpty());
}

TEST(ScoreManager, ScoredEventCarriesTheRecordedPointsAndTheBall) {
    MatchFixture match;
    Ball& ball = BuildBall(match.scene, glm::vec3(0.0f));
    match.player->SetCurrentBall(&ball);
    match.StartMatch();
    // Goes through the competitor and not through Feed, so the strike rule is applied on the way:
    // the raw 30 of the third throw is recorded as 60.
    for (int32_t raw : {20, 20, 30}) match.player->AddScore(raw);

    // An ASSERT, because the lines below index up to element 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(match.scored.size(), 3u);
    EXPECT_EQ(match.scored[2].Score, 60);
    EXPECT_TRUE(match.scored[2].HasStrikeEffect);
    EXPECT_FALSE(match.scored[1].HasStrikeEffect);
    EXPECT_EQ(match.scored[2].Source, match.player);
    EXPECT_EQ(match.scored[2].Ball, &ball);
    EXPECT_THAT(match.scoreManager->GetScores(*match.player), ElementsAre(20, 20, 60));
}

TEST(ScoreManager, AnswersScoreQueriesWhileEnabled) {
    MatchFixture match;
    match.StartMatch();
    Feed(match, {{"P", 30}, {"A1", 20}, {"P", 5}});
    EXPECT_EQ(match.queries.Query<GetTotalScoreResponse>(GetTotalScoreRequest{.Source = match.a1}).TotalScore, 20);
    EXPECT_EQ(match.queries.Query<GetTotalScoreResponse>(GetTotalScoreRequest{.Source = match.a2}).TotalScore, 0);
    EXPECT_EQ(match.queries.Query<GetTotalScoreResponse>(GetPlayerScoreRequest{}).TotalScore, 35);

    // Created only now, so the count below covers just the disabling and the query after it. That
    // query yields 0 instead of P's 35 and leaves one log line.
    engine::LogCapture log;
    match.scoreManager->SetEnabled(false);
    EXPECT_EQ(match.queries.Query<GetTotalScoreResponse>(GetPlayerScoreRequest{}).TotalScore, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Leaves Gameplay and enters it again while the referee is disabled. P's 30 points survive and no
// second level start is counted, unlike in NextGameplayEntryStartsAFreshMatch.
TEST(ScoreManager, DisabledRefereeIsNotResetByGameplayEntry) {
    MatchFixture match;
    match.StartMatch();
    Feed(match, {{"P", 30}});
    match.scoreManager->SetEnabled(false);
    match.flow.Fsm().ChangeState(GameStateType::MainMenu);
    match.flow.Fsm().ChangeState(GameStateType::Gameplay);
    EXPECT_EQ(match.levelStarts, 1);
    EXPECT_EQ(match.scoreManager->GetTotalScore(*match.player), 30);
}

}  // namespace
}  // namespace game::test

/*
 * Tests an opponent's behaviour over a whole match, frame by frame. An opponent idles, aims,
 * throws and waits for its ball's result, which the tests supply through Report. Expected times
 * are sums of the idle, the aim and the delay before release, compared within a small tolerance.
 * Further tests cover tie-break throws, the win and lose reactions, the search screen pose and the
 * destruction of an opponent.
 */
#include "tests/game/AI/AIFixture.h"

#include "game/AI/AIStateFactory.h"
#include "game/AI/IdleState.h"
#include "game/AI/LoseState.h"
#include "game/AI/ThrowBallState.h"
#include "game/AI/WinState.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A frame or two either way: the timers compare sums of float frame times.
constexpr double TIMING_TOLERANCE = 2.5 * AIFixture::FRAME;

template <class TState>
bool IsIn(AIStateContext& context) {
    return dynamic_cast<TState*>(context.CurrentState()) != nullptr;
}

class AIMatch : public ::testing::Test {
protected:
    AIFixture fixture;
};

TEST_F(AIMatch, FirstThrowsAreStaggeredByLane) {
    fixture.StartMatch();
    ASSERT_TRUE(fixture.initializer->IsCreated());
    EXPECT_TRUE(IsIn<IdleState>(fixture.Context(0)));
    EXPECT_TRUE(fixture.Context(0).HasBall);

    const double lane0 = fixture.WaitForRelease(0);
    // This wait starts where the first one ended, so the two are added to give lane 1's time from
    // the start.
    const double lane1 = lane0 + fixture.WaitForRelease(1);

    // Idle 1.0 s, a first aim of 1.0 s on lane 0 or 2.0 s on lane 1, then 0.15 s until release:
    // 2.15 s and 3.15 s.
    EXPECT_NEAR(lane0, 1.0 + 1.0 + 0.15, TIMING_TOLERANCE);
    EXPECT_NEAR(lane1, 1.0 + 2.0 + 0.15, TIMING_TOLERANCE);
    EXPECT_EQ(fixture.AnimatorOf(0).LastTrigger(), "Throw");
}

TEST_F(AIMatch, LaterThrowsFollowTheResultByTheIdleRestAimAndThrowDelay) {
    fixture.StartMatch();
    fixture.WaitForRelease(0);

    // Reported 0.5 s after the release: the idle that began with the throw has 0.5 s left.
    fixture.Run(0.5 - 0.15);
    fixture.Report(0, 30);
    EXPECT_FALSE(fixture.IsRolling(0));
    // Of the 1.0 s idle, 0.15 s passed before the release and 0.35 s in Run, so 0.5 s is left.
    // Adding the 1.5 s aim and the 0.15 s delay gives 2.15 s.
    EXPECT_NEAR(fixture.WaitForRelease(0), (1.0 - 0.5) + 1.5 + 0.15, TIMING_TOLERANCE);

    // Reported 3 s after the release: the idle is over, the aim starts at once.
    fixture.Run(3.0);
    fixture.Report(0, 30);
    EXPECT_NEAR(fixture.WaitForRelease(0), 1.5 + 0.15, TIMING_TOLERANCE);
}

TEST_F(AIMatch, StopsAfterItsFifthThrow) {
    fixture.StartMatch();
    // PlayOut stops after 5 s without a release. A full idle, aim and delay take 1.0 + 1.5 + 0.15
    // = 2.65 s, so that limit does not cut the match short.
    EXPECT_EQ(fixture.PlayOut(0), 5);

    fixture.Run(5.0);
    EXPECT_EQ(fixture.Opponent(0).CurrentBall(), nullptr);
    EXPECT_FALSE(fixture.Context(0).HasBall);
    EXPECT_EQ(fixture.Context(0).ThrowCount(), 5);
    EXPECT_TRUE(IsIn<IdleState>(fixture.Context(0)));
    EXPECT_EQ(fixture.referee.GetScores(fixture.Opponent(0)), (std::vector<int32_t>{10, 10, 10, 10, 10}));
}

TEST_F(AIMatch, ThrowAttemptWithoutABallGivesUpAfterTwoSeconds) {
    fixture.StartMatch();
    AIStateContext& context = fixture.Context(0);
    context.SetBall(nullptr);
    // Entering the state directly skips the idle. The checks below bracket the 3.0 s mark: still
    // throwing 3 frames before it, idle 2 frames after it.
    context.TransitionToState(context.StateFactory()->GetState<ThrowBallState>());

    // Lane 0's first aim lasts 1.0 s; the empty attempt then waits out 2.0 s.
    fixture.Run(1.0 + 2.0 - 3 * AIFixture::FRAME);
    EXPECT_TRUE(IsIn<ThrowBallState>(context));
    fixture.Run(5 * AIFixture::FRAME);
    EXPECT_TRUE(IsIn<IdleState>(context));
    EXPECT_EQ(context.ThrowCount(), 0);
}

struct TieBreakCase {
    const char* name;
    // Whether the event names this opponent; the event is published in either case.
    bool listed;
    bool startedByOwnResult;  // the opponent's fifth result completes the tie
    int extraThrows;
};

class AITieBreak : public AIMatch, public ::testing::WithParamInterface<TieBreakCase> {};

TEST_P(AITieBreak, GivesExactlyOneMoreThrowToAListedOpponent) {
    const TieBreakCase& row = GetParam();
    fixture.StartMatch();
    AI& opponent = fixture.Opponent(0);
    const auto publishTieBreak = [&] {
        std::vector<IScoreSource*> competitors;
        if (row.listed) competitors.push_back(&opponent);
        fixture.events.Publish<TieBreakStartEvent>({.Competitors = competitors, .Round = 1});
    };
    if (row.startedByOwnResult) {
        fixture.referee.onResult = [&](IScoreSource& source, int32_t) {
            // Publishes while the fifth result is still being handled, before Report returns. The
            // score list already includes that result, and the size test keeps the sixth from
            // starting another round.
            if (&source == &opponent && fixture.referee.GetScores(opponent).size() == 5) publishTieBreak();
        };
    }

    // When the opponent's own result starts the round, this call covers 6 throws and the second
    // one 0. Otherwise the split is 5, then 1 or 0.
    int throws = fixture.PlayOut(0);
    if (!row.startedByOwnResult) publishTieBreak();
    throws += fixture.PlayOut(0);

    EXPECT_EQ(throws, 5 + row.extraThrows);
    EXPECT_EQ(opponent.MaxThrowCount, 5 + row.extraThrows);
    EXPECT_EQ(fixture.BallsOf(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rounds, AITieBreak,
                         ::testing::Values(TieBreakCase{"Listed", true, false, 1},
                                           TieBreakCase{"ListedByItsOwnResult", true, true, 1},
                                           TieBreakCase{"NotListed", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIMatch, ListedOpponentAimsForTheUsualTimeInATieBreakRound) {
    fixture.StartMatch();
    fixture.PlayOut(0);
    fixture.events.Publish<TieBreakStartEvent>({.Competitors = {&fixture.Opponent(0)}, .Round = 1});
    // PlayOut's last wait has outlasted the idle, which leaves aim and delay: 1.65 s. The aim is
    // the 1.5 s of later throws, not lane 0's first 1.0 s.
    EXPECT_NEAR(fixture.WaitForRelease(0), 1.5 + 0.15, TIMING_TOLERANCE);
}

struct ReactionCase {
    const char* name;
    bool win;
    const char* trigger;
    double seconds;
};

class AILevelEnd : public AIMatch, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(AILevelEnd, PlaysItsReactionForItsTimeThenIdlesWithoutABall) {
    const ReactionCase& row = GetParam();
    fixture.StartMatch();
    // Uses up the throws first, so that no aim or waiting ball is left when the reaction begins.
    fixture.PlayOut(0);
    AIStateContext& context = fixture.Context(0);

    if (row.win) {
        fixture.Opponent(0).OnWin();
        EXPECT_TRUE(IsIn<WinState>(context));
    } else {
        fixture.Opponent(0).OnLose();
        EXPECT_TRUE(IsIn<LoseState>(context));
    }
    EXPECT_EQ(fixture.AnimatorOf(0).LastTrigger(), row.trigger);

    // At 60 frames a second the 2.0 s win reaction lasts 120 frames: not idle after 117, idle by
    // 121.
    fixture.Run(row.seconds - 3 * AIFixture::FRAME);
    EXPECT_FALSE(IsIn<IdleState>(context));
    fixture.Run(4 * AIFixture::FRAME);
    EXPECT_TRUE(IsIn<IdleState>(context));
    // Longer than the 2.65 s an idle opponent with throws left needs to release a ball, so a new
    // attempt would show up here.
    fixture.Run(3.0);
    EXPECT_TRUE(IsIn<IdleState>(context));
    EXPECT_FALSE(context.HasBall);
}

INSTANTIATE_TEST_SUITE_P(Reactions, AILevelEnd,
                         ::testing::Values(ReactionCase{"Win", true, "Win", 2.0},
                                           ReactionCase{"Lose", false, "Lose", 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIMatch, SearchScreenShowsTheOpponentFacingTheCamera) {
    fixture.EnterMainMenu();
    fixture.MakeOpponents();
    AI& opponent = fixture.Opponent(1);
    EXPECT_EQ(opponent.CompetitorName, "Bot1");
    EXPECT_EQ(opponent.flag, 4);
    EXPECT_EQ(fixture.AnimatorOf(1).LastTrigger(), "Matchmaking");
    EXPECT_NEAR(opponent.GetTransform().Forward().z, -1.0f, 1e-5f);

    fixture.EnterGameplay();
    // The turn and the move happen within the state change, with no frame stepped. Positive z
    // points toward the hole at z = 10.
    EXPECT_NEAR(opponent.GetTransform().Forward().z, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(opponent.GetTransform().Position() - AIFixture::LANE_1), 0.0f, 1e-5f);
}

TEST_F(AIMatch, WaitingBallGoesWithItsDestroyedOpponent) {
    fixture.StartMatch();
    ASSERT_EQ(fixture.Balls().size(), 2u);
    AI& survivor = fixture.Opponent(1);
    fixture.engine.GetWorld().Destroy(fixture.Opponent(0).GetGameObject());
    fixture.Frame();
    ASSERT_EQ(fixture.Balls().size(), 1u);
    // The cast gives both sides the same pointer type, and the match shows that the remaining ball
    // is the survivor's.
    EXPECT_EQ(fixture.Balls()[0]->Source(), static_cast<IScoreSource*>(&survivor));
    // A tie-break published afterwards reaches no destroyed opponent.
    fixture.events.Publish<TieBreakStartEvent>({.Competitors = {}, .Round = 1});
}

}  // namespace
}  // namespace game::test

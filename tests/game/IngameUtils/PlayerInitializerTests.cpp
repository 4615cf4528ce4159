#include "tests/game/Player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

class PlayerInitializerTest : public ::testing::Test, protected PlayerFixture {
protected:
    void SetUp() override {
        // Added before SetUpPlayer, so that the report of the first set-up is not missed.
        initializer->OnPlayerInitialized.Add(engine::Delegate<void(Player&)>::Bind(onInitialized));
        SetUpPlayer();
        EnterMainMenu();
        StartMatch();
    }

    // Throws the waiting ball and reports it.
    void Play(int32_t points = 10) {
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(controller->HasWaitingBall());
        ThrowAndWait();
        Report(points);
    }
    void PlayBalls(int count) {
        for (int i = 0; i < count; ++i) Play();
    }
    void StartTieBreak(std::vector<IScoreSource*> competitors, int32_t round = 1) {
        events.Publish<TieBreakStartEvent>({.Competitors = std::move(competitors), .Round = round});
    }
    // A waiting ball is one whose object is inactive; a throw during the match activates it.
    size_t WaitingBalls() const {
        size_t waiting = 0;
        for (Ball* ball : Balls())
            if (!ball->GetGameObject().ActiveSelf()) ++waiting;
        return waiting;
    }

    std::vector<Player*> initialized;
    std::function<void(Player&)> onInitialized = [this](Player& p) { initialized.push_back(&p); };
    TestCompetitor opponent{"Opponent"};
};

TEST_F(PlayerInitializerTest, SetsThePlayerUpOnceAndActivatesIt) {
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    // A repeated call must not report again: the list still holds the player once.
    initializer->Initialize();
    EXPECT_EQ(initialized, std::vector<Player*>{player});
}

TEST_F(PlayerInitializerTest, MainMenuBallWaitsInactiveAtTheBallPositionUntilGameplay) {
    // A fresh set-up: the first ball comes at the first main menu.
    PlayerFixture fresh;
    fresh.SetUpPlayer();
    EXPECT_TRUE(fresh.Balls().empty());
    fresh.EnterMainMenu();
    ASSERT_EQ(fresh.Balls().size(), 1u);
    Ball& ball = *fresh.Balls().front();
    EXPECT_EQ(fresh.CurrentBall(), &ball);
    EXPECT_FALSE(ball.GetGameObject().ActiveSelf());
    EXPECT_TRUE(ball.GetRB()->IsKinematic());
    EXPECT_EQ(ball.GetTransform().Position(), PlayerFixture::BALL_POSITION);
    EXPECT_EQ(ball.Source(), fresh.player);

    // A throw at the menu has no effect and does not use up the ball: the same one flies after
    // StartMatch.
    fresh.ThrowAndWait();
    EXPECT_FALSE(ball.GetGameObject().ActiveSelf()) << "thrown before Gameplay";
    fresh.StartMatch();
    fresh.ThrowAndWait();
    EXPECT_TRUE(ball.GetGameObject().ActiveSelf());
}

TEST_F(PlayerInitializerTest, NextBallComesOnlyAfterTheThrownBallHasReported) {
    Ball* first = CurrentBall();
    ThrowAndWait();
    RunFor(0.5);
    EXPECT_EQ(Balls(), std::vector<Ball*>{first});

    // The reported ball is gone and a new one waits, so the count stays at 1 while the pointer
    // changes.
    Report(30);
    ASSERT_EQ(Balls().size(), 1u);
    EXPECT_NE(CurrentBall(), first);
    EXPECT_TRUE(controller->HasWaitingBall());
    EXPECT_TRUE(controller->GetInputHandler()->CanThrow());
}

TEST_F(PlayerInitializerTest, AtMostOneBallWaitsAcrossRepeatedMainMenus) {
    // SetUp left a ball unthrown, so this second menu finds one waiting and must not add another.
    flow.Fsm().ChangeState(GameStateType::SearchPlayer);
    EnterMainMenu();
    EXPECT_EQ(WaitingBalls(), 1u);
}

TEST_F(PlayerInitializerTest, NewBallEmptiesTheBackTrigger) {
    Ball* first = CurrentBall();
    ThrowAndWait();
    backCollider->OnTriggerEnter(first->GetGameObject());
    ASSERT_TRUE(backCollider->HasPassedOnce(*first));
    // The report leads to the next ball, and making that ball clears the trigger's memory of
    // earlier passes.
    first->OnScore(10);
    EXPECT_FALSE(backCollider->HasPassedOnce(*first));
}

TEST_F(PlayerInitializerTest, NoBallAfterFiveThrowsUntilTheNextLevel) {
    PlayBalls(5);
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(controller->ThrowCount(), 5);
    EXPECT_EQ(referee.GetScores(*player).size(), 5u);

    flow.Fsm().ChangeState(GameStateType::LevelEnd);
    EXPECT_TRUE(Balls().empty());
    EnterMainMenu();
    // The new level restores the supply although five throws were made in the last one.
    EXPECT_EQ(WaitingBalls(), 1u);
    StartMatch();
    EXPECT_EQ(player->MaxThrowCount, 5);
    PlayBalls(5);
    EXPECT_TRUE(Balls().empty());
}

TEST_F(PlayerInitializerTest, TieBreakListingThePlayerGivesExactlyOneMoreBall) {
    PlayBalls(5);
    // Raises the limit from 5 to 6. With five throws made and no ball left, the event itself has
    // to bring the ball.
    StartTieBreak({&opponent, player});
    EXPECT_EQ(player->MaxThrowCount, 6);
    EXPECT_EQ(WaitingBalls(), 1u);
    EXPECT_TRUE(controller->GetInputHandler()->CanThrow());

    Play();
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(controller->ThrowCount(), 6);
}

TEST_F(PlayerInitializerTest, TieBreakCompletedByThePlayersOwnBallGivesExactlyOneMoreBall) {
    PlayBalls(4);
    // Starts the tie-break inside the fifth ball's own result. Both the tie-break and the finished
    // report could then ask for a ball, and together they must produce one, not two.
    referee.onResult = [&](IScoreSource& source, int32_t) {
        if (referee.GetScores(source).size() == 5) StartTieBreak({player, &opponent});
    };
    Play();
    EXPECT_EQ(player->MaxThrowCount, 6);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_EQ(WaitingBalls(), 1u);

    referee.onResult = nullptr;
    Play();
    EXPECT_TRUE(Balls().empty());
}

TEST_F(PlayerInitializerTest, TieBreakWithoutThePlayerGivesNothing) {
    PlayBalls(5);
    StartTieBreak({&opponent});
    EXPECT_EQ(player->MaxThrowCount, 5);
    EXPECT_TRUE(Balls().empty());
}

TEST_F(PlayerInitializerTest, FinalResultFromThePlayersBallMakesNoBall) {
    PlayBalls(4);
    // Ends the level while the fifth result is still being handled; the rest of that report must
    // not make a ball for a match that is over.
    referee.onResult = [&](IScoreSource& source, int32_t) {
        if (referee.GetScores(source).size() == 5) flow.Fsm().ChangeState(GameStateType::LevelEnd);
    };
    Play();
    EXPECT_TRUE(flow.Fsm().IsInState(GameStateType::LevelEnd));
    EXPECT_EQ(controller->ThrowCount(), 0);  // reset at Gameplay exit, inside the result
    EXPECT_TRUE(Balls().empty());
}

TEST_F(PlayerInitializerTest, LevelStartAnnouncesThePlayerAndRestoresTheThrowLimit) {
    std::vector<Player*> announced;
    auto onComplete = [&](const PlayerPayload& payload) { announced.push_back(payload.player); };
    engine::Subscription heard = events.Subscribe<PlayerInitializationCompleteEvent>(
        PlayerInitializationCompleteEvent::Handler::Bind(onComplete));
    // A value other than 5, so the check below proves that the level start writes the limit.
    player->MaxThrowCount = 7;

    events.Publish<LevelStartEvent>({});
    EXPECT_EQ(announced, std::vector<Player*>{player});
    EXPECT_EQ(player->MaxThrowCount, 5);
}

}  // namespace
}  // namespace game::test

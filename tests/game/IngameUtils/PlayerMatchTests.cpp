#include "tests/game/Player/PlayerFixture.h"

#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Score/ScoreManager.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The player's ball supply against the real referee, with two opponents that report their
// results directly.
class PlayerMatch : public ::testing::Test, protected PlayerFixture {
protected:
    PlayerMatch()
        : PlayerFixture(engine::LogicalScreen::HEIGHT, [](engine::Scene& scene) -> IScoreManager& {
              return scene.CreateObject("Referee").AddComponent<ScoreManager>();
          }) {}

    void SetUp() override {
        IScoreManager& scores = *scene.FindComponent<ScoreManager>();
        first.Initialize(scores);
        second.Initialize(scores);
        SetUpPlayer();
        EnterMainMenu();
        StartMatch();
    }

    void PlayerScores(int32_t points) {
        ASSERT_TRUE(controller->HasWaitingBall());
        ThrowAndWait();
        Report(points);
    }

    // The referee keeps its opponents by handle: they live on scene objects.
    TestCompetitor& first = scene.CreateObject("First").AddComponent<TestCompetitor>("First");
    TestCompetitor& second = scene.CreateObject("Second").AddComponent<TestCompetitor>("Second");
};

TEST_F(PlayerMatch, TieCompletedByThePlayersBallGivesOneBallAndTheWinningBallNone) {
    for (int i = 0; i < 5; ++i) {
        first.AddScore(10);
        second.AddScore(0);
    }
    for (int i = 0; i < 5; ++i) PlayerScores(10);
    // 50 each for the player and the first opponent: round 1, started by the player's fifth ball.
    EXPECT_TRUE(scene.FindComponent<ScoreManager>()->IsTieBreak());
    EXPECT_EQ(player->MaxThrowCount, 6);
    EXPECT_EQ(Balls().size(), 1u);

    first.AddScore(0);
    PlayerScores(30);
    EXPECT_TRUE(flow.Fsm().IsInState(GameStateType::LevelEnd));
    EXPECT_EQ(flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status, LevelEndStatus::Win);
    EXPECT_TRUE(Balls().empty());

    EnterMainMenu();
    EXPECT_EQ(Balls().size(), 1u);
    StartMatch();
    EXPECT_EQ(player->MaxThrowCount, 5);
    EXPECT_TRUE(controller->GetInputHandler()->CanThrow());
}

}  // namespace
}  // namespace game::test

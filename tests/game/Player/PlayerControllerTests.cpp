/*
 * Plays swipes against a player in a running match and checks the launch that follows: its delay,
 * speed and direction, the ball in the hand, the throw count and the animator's triggers. A swipe
 * passes through the controller and its input handler to the thrower, which launches the waiting
 * ball after a delay. The tests create the fixture as a local object, so that its constructor can
 * take a screen height. State changes of the game flow then show when throwing is allowed and what
 * is reset.
 */
#include "tests/game/Player/PlayerFixture.h"

#include "game/InputUtils/PlayerInputHandler.h"
#include "game/Player/PlayerBallThrower.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <string>

namespace game::test {
namespace {

// A match in progress with the first ball waiting.
class ThrowingPlayer : public PlayerFixture {
public:
    // Follows the order of the game: the player is set up, then the main menu is entered, then the
    // match starts, so a test can swipe at once.
    explicit ThrowingPlayer(float screenHeight = engine::LogicalScreen::HEIGHT) : PlayerFixture(screenHeight) {
        SetUpPlayer();
        EnterMainMenu();
        StartMatch();
    }

    // Frames until the waiting ball is launched (its object turns active); false if it never is.
    bool RunUntilLaunched(Ball& ball, double limitSeconds = 1.0) {
        // Looks before it steps, so it returns without a further frame once the ball is active,
        // and the caller still sees the velocity set at the launch. The check after the loop
        // covers the last frame.
        for (double t = 0.0; t < limitSeconds; t += FRAME) {
            if (ball.GetGameObject().ActiveSelf()) return true;
            Frame();
            launchedAfter = t + FRAME;
        }
        return ball.GetGameObject().ActiveSelf();
    }
    double launchedAfter = 0.0;
};

struct ThrowCase {
    std::string name;
    float screenHeight;
    float swipeLength;
    float expectedSpeed;
};

class ThrowSpeed : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowSpeed, LaunchesStraightUpTheLaneAtTheSwipesSpeedAfterTheDelay) {
    const ThrowCase& c = GetParam();
    ThrowingPlayer f(c.screenHeight);
    Ball* ball = f.CurrentBall();
    ASSERT_NE(ball, nullptr);

    f.SwipeUp(c.swipeLength);
    // The throw delay is longer than 0.1 s, so the ball has to be inactive still; the launch is
    // awaited from here.
    f.RunFor(0.1);
    EXPECT_FALSE(ball->GetGameObject().ActiveSelf()) << "launched before the throw delay";
    ASSERT_TRUE(f.RunUntilLaunched(*ball));

    // Read before the next physics step: exactly what the thrower set.
    const glm::vec3 velocity = ball->GetRB()->LinearVelocity();
    EXPECT_NEAR(glm::length(velocity), c.expectedSpeed, 1e-4f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::normalize(velocity), glm::vec3(0, 0, 1), 1e-4f)));
    EXPECT_FALSE(ball->GetRB()->IsKinematic());

    const float zBefore = ball->GetTransform().Position().z;
    f.Frame();
    EXPECT_GT(ball->GetTransform().Position().z, zBefore);
}

// The speed is 27 * length / 700, capped at 27: a swipe of 350 gives 13.5, 700 gives 27 and 1000
// stays at 27. The swipe of 60 on the lower screen follows the same rule without scaling by the
// height, about 2.31.
INSTANTIATE_TEST_SUITE_P(PlayerBallThrower, ThrowSpeed,
                         ::testing::Values(ThrowCase{"Swipe60On960", 960, 60, 60.0f * 27.0f / 700.0f},
                                           ThrowCase{"Swipe350", 1920, 350, 13.5f},
                                           ThrowCase{"Swipe700", 1920, 700, 27.0f},
                                           ThrowCase{"Swipe1000", 1920, 1000, 27.0f}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayerBallThrower, SpeedIsTwoForAZeroLengthSwipe) {
    engine::Time time;
    engine::Scheduler scheduler(time);
    // 700 is the swipe length that reaches the top speed and 27 is that speed. The null arguments
    // suffice because no ball is thrown here.
    PlayerBallThrower thrower(nullptr, 700.0f, 27.0f, nullptr, scheduler);
    // The proportional rule alone would give 0, and the ball would never leave the player.
    EXPECT_FLOAT_EQ(thrower.SpeedFor(0.0f), 2.0f);
}

TEST(PlayerBallThrower, DiagonalSwipeAimsAcrossTheLaneThroughTheCamera) {
    ThrowingPlayer f;
    Ball* ball = f.CurrentBall();
    const glm::vec3 start{540, 400, 0};
    // 300 across and 400 up make a swipe of length 500, for which the speed is 500 * 27 / 700,
    // about 19.3.
    const glm::vec3 end{840, 800, 0};
    f.Swipe({start.x, start.y}, {end.x, end.y});
    ASSERT_TRUE(f.RunUntilLaunched(*ball));

    const engine::Camera& camera = *f.scene.FindComponent<engine::Camera>();
    // Read before another frame moves the ball, because the expected direction starts from the
    // point of launch.
    const glm::vec3 position = ball->GetTransform().Position();
    const glm::vec3 target = PlayerInputHandler::AimTarget(camera, start, end, 0.0f, position.y);
    const glm::vec3 expected = glm::normalize(target - position);
    const glm::vec3 velocity = ball->GetRB()->LinearVelocity();
    EXPECT_GT(velocity.x, 0.0f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::normalize(velocity), expected, 1e-4f)));
    EXPECT_NEAR(glm::length(velocity), 500.0f * 27.0f / 700.0f, 1e-4f);
}

TEST(PlayerController, SecondSwipeWhileTheBallRollsThrowsNothing) {
    ThrowingPlayer f;
    Ball* ball = f.CurrentBall();
    // 400 * 27 / 700 is about 15.4, well below the 27 of the second swipe, so a relaunch would
    // show in the speed.
    f.ThrowAndWait(400.0f);  // about 15 m/s

    f.ThrowAndWait(700.0f);
    EXPECT_EQ(f.controller->ThrowCount(), 1);
    // Idle comes from entering the main menu and the one Throw from the first swipe; the second
    // swipe must not even start the animation.
    EXPECT_EQ(f.animator->TriggerHistory(), (std::vector<std::string>{"Idle", "Throw"}));
    EXPECT_EQ(f.Balls().size(), 1u);
    // The limit of 16 lies between the first throw's 15.4 and the 27 of a relaunch.
    EXPECT_LT(glm::length(ball->GetRB()->LinearVelocity()), 16.0f) << "relaunched at 27 m/s";
}

TEST(PlayerController, RejectedSwipeLeavesTheBallWaitingForAnother) {
    ThrowingPlayer f;
    Ball* ball = f.CurrentBall();
    f.Swipe({540, 900}, {540, 300});  // downward
    f.SwipeUp(20.0f);                 // too short
    // Longer than the throw delay, so a swipe accepted by mistake would have launched the ball by
    // now.
    f.RunFor(0.3);
    EXPECT_FALSE(ball->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.controller->ThrowCount(), 0);

    f.ThrowAndWait();
    EXPECT_TRUE(ball->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.controller->ThrowCount(), 1);
}

TEST(PlayerController, HandBallShowsWithTheStrikeOfItsBallAndHidesAfterTheThrow) {
    ThrowingPlayer f;
    engine::GameObject& hand = *f.hand->BallInHand();
    engine::GameObject& strike = *f.scene.FindByPath("Player/Character/StrikeEffect");
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_FALSE(strike.ActiveSelf());

    f.SwipeUp();
    // The two steps of 0.1 s lie on either side of the throw delay: after the first the ball is
    // still in the hand, after the second it has left.
    f.RunFor(0.1);
    EXPECT_TRUE(hand.ActiveSelf());
    f.RunFor(0.1);
    EXPECT_FALSE(hand.ActiveSelf());

    // Two equal results arm the player's strike: the next ball shows it in the hand.
    f.Report(20);
    // The first result is reported before this throw, since a swipe while a ball still rolls
    // throws nothing.
    f.ThrowAndWait();
    f.Report(20);
    ASSERT_TRUE(f.player->HasStrikeEffect());
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(strike.ActiveSelf());
}

TEST(PlayerController, GameplayExitForbidsThrowingAndResetsTheCount) {
    ThrowingPlayer f;
    f.ThrowAndWait();
    f.Report(10);
    // Makes sure there is a count to reset; otherwise the 0 below would prove nothing.
    ASSERT_EQ(f.controller->ThrowCount(), 1);

    f.flow.Fsm().ChangeState(GameStateType::LevelEnd);
    EXPECT_EQ(f.controller->ThrowCount(), 0);
    EXPECT_FALSE(f.controller->GetInputHandler()->CanThrow());
}

TEST(PlayerController, MainMenuEntryIdlesAndBringsThePlayerBackToTheLaneCentre) {
    ThrowingPlayer f;
    engine::Transform& transform = f.player->GetTransform();
    // Moves the player off in all three axes and turns it. The menu entry brings x back to 0 and
    // clears the rotation but keeps y and z, so the height and the distance to the lane survive.
    transform.SetPositionAndRotation({1.5f, 0.25f, -2.0f}, engine::Transform::FromEulerDegrees({0, 30, 0}));
    engine::Transform& character = f.scene.FindByPath("Player/Character")->GetTransform();
    // The character is a child with a rotation of its own, which resetting the player's transform
    // would leave at 45 degrees.
    character.SetLocalEulerAngles({0, 45, 0});

    f.flow.Fsm().ChangeState(GameStateType::LevelEnd);
    f.EnterMainMenu();
    EXPECT_EQ(f.animator->LastTrigger(), "Idle");
    EXPECT_EQ(transform.Position(), glm::vec3(0.0f, 0.25f, -2.0f));
    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    EXPECT_EQ(transform.Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(character.LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST(PlayerController, DisabledControllerIgnoresSwipesAndStateChanges) {
    ThrowingPlayer f;
    // Drops the Idle of the setup, so the history checked below holds just what happens while the
    // controller is disabled.
    f.animator->ClearTriggerHistory();
    f.controller->SetEnabled(false);
    f.ThrowAndWait();
    EXPECT_EQ(f.controller->ThrowCount(), 0);
    f.flow.Fsm().ChangeState(GameStateType::LevelEnd);
    // With the controller enabled this entry would set the Idle trigger.
    f.EnterMainMenu();
    EXPECT_TRUE(f.animator->TriggerHistory().empty());

    f.controller->SetEnabled(true);
    // The flow is back in the main menu, so a new match has to start before a swipe can throw. The
    // count of 1 shows that the swipe made while disabled was not kept.
    f.StartMatch();
    f.ThrowAndWait();
    EXPECT_EQ(f.controller->ThrowCount(), 1);
}

}  // namespace
}  // namespace game::test

/*
 * Rolls or drops real balls into trigger boxes and onto surfaces in a running physics scene, then
 * checks what the competitor was told and how the touched objects changed. Board owns the engine,
 * the scene and the competitor; its helpers add boxes and balls, and Run advances the simulation
 * so that contacts happen. Results travel from the touched area through the ball to the
 * competitor's rawResults, which most tests compare as a whole list, so an extra report fails too.
 * Several tests place two triggers at the same spot, where the order of creation decides which
 * contact comes first.
 */
#include "tests/game/Ball/BallFixture.h"

#include "game/Area/AreaCollisionChecker.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallAreaHighlighter.h"
#include "game/Area/BallBackCollider.h"
#include "game/Area/BallFallCollider.h"
#include "game/Area/BallPoint.h"
#include "game/Area/FloorAreaCollisionChecker.h"
#include "game/Area/RingAreaColllisionChecker.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double FRAME = 1.0 / 60.0;
const glm::vec4 WHITE(1.0f);
const glm::vec4 THROWER_COLOR(1.0f, 0.0f, 0.0f, 1.0f);

engine::EngineSettings Settings(bool gravity) {
    engine::EngineSettings settings;
    settings.backgroundThread = false;
    // Without gravity a ball keeps to the x axis with no floor beneath it; only the landing tests
    // need it to fall.
    if (!gravity) settings.physics.gravity = glm::vec3(0.0f);
    return settings;
}

// A live scene on a real engine frame; balls of one competitor roll along +x at 4 m/s through
// trigger boxes of 1 m placed on the x axis.
class Board {
public:
    // The scene goes live while still empty and without a scope, so whatever the helpers add later
    // joins a scene that is already running.
    explicit Board(bool gravity = false) : engine(Settings(gravity)) {
        engine.GetWorld().ActivateScene(scene, nullptr);
        source.color = THROWER_COLOR;
    }

    // The box reaches 0.5 m either side of x. A ball of radius 0.2 started at -2 therefore touches
    // a box at 0 when its centre is at -0.7, after 1.3 m or about 0.33 s at 4 m/s.
    engine::GameObject& TriggerBox(const std::string& name, float x) {
        engine::GameObject& box = scene.CreateObject(name);
        box.GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
        box.AddComponent<engine::BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);
        return box;
    }

    // A flashing area on a trigger box; the point is added by the caller.
    template <class TArea>
    TArea& Area(engine::GameObject& box, int32_t value) {
        box.AddComponent<engine::MeshRenderer>(engine::MeshShape{}, WHITE);
        auto& highlighter = box.AddComponent<BallAreaHighlighter>();
        return box.AddComponent<TArea>(value, engine::Handle<BallAreaHighlighter>(&highlighter));
    }

    engine::GameObject& Hole(const std::string& name, float x, int32_t value) {
        engine::GameObject& box = TriggerBox(name, x);
        auto& area = Area<BallScoreArea>(box, value);
        box.AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
        return box;
    }

    BallCurrencyPoint& Collectible(float x, int32_t value) {
        engine::GameObject& box = TriggerBox("Collectible", x);
        // The visible part is a child of its own, so that collecting can hide it while the box and
        // its trigger stay active for later balls.
        engine::GameObject& look = box.CreateChild("Look");
        auto& area = Area<BallCurrencyArea>(box, value);
        return box.AddComponent<BallCurrencyPoint>(engine::Handle<BallArea>(&area), look.GetHandle());
    }

    // The ball comes inactive from BuildBall. It gets its competitor before it is activated, and
    // its velocity last, once physics is on.
    Ball& Roll(float x, const glm::vec3& velocity = glm::vec3(4.0f, 0.0f, 0.0f)) {
        Ball& ball = BuildBall(scene, glm::vec3(x, 0.0f, 0.0f));
        ball.Initialize(source, nullptr);
        ball.GetGameObject().SetActive(true);
        ball.EnablePhysics();
        ball.SetVelocity(velocity);
        return ball;
    }

    void Run(double seconds) {
        // The small margin absorbs rounding in the summed time. Without it, sixty additions of
        // 1/60 could end just under 1.0 and cause an extra step; Run(FRAME) must be exactly one
        // step.
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME) engine.Step(FRAME);
    }

    // Must stay declared before scene, whose initializer already uses the engine; members are
    // initialized in order of declaration.
    engine::Engine engine;
    engine::Scene& scene = engine.GetWorld().CreateScene("Board");
    TestCompetitor source{"Thrower"};
};

// The object must carry a MeshRenderer, as those built through Area do; the result is dereferenced
// unchecked.
glm::vec4 ColorOf(const engine::GameObject& object) { return object.GetComponent<engine::MeshRenderer>()->Color(); }

TEST(BallPoint, HoleAndFallInOneStepScoreTheHoleOnly) {
    Board board;
    // The fall trigger is older, so its contact comes first.
    board.TriggerBox("Fall", 0.0f).AddComponent<BallFallCollider>();
    board.Hole("Hole", 0.0f, 30);
    engine::Handle<Ball> ball(&board.Roll(-2.0f));
    board.Run(1.0);
    // A fall that reported at its own contact would put a 0 in this list, so the fall has to leave
    // room for a hole touched in the same step.
    EXPECT_THAT(board.source.rawResults, ElementsAre(30));
    EXPECT_FALSE(ball.IsAlive());
}

TEST(BallPoint, FallReportsZero) {
    Board board;
    board.TriggerBox("Fall", 0.0f).AddComponent<BallFallCollider>();
    board.Roll(-2.0f);
    board.Run(1.0);
    EXPECT_THAT(board.source.rawResults, ElementsAre(0));
}

TEST(BallPoint, HoleFlashesInThrowerColourAndBack) {
    Board board;
    engine::GameObject& hole = board.Hole("Hole", 0.0f, 30);
    board.Roll(-1.0f);
    while (board.source.rawResults.empty()) board.Run(FRAME);
    // Sampled every frame: reaches the thrower's colour at one point, then exactly the old one.
    float deepest = 1.0f;
    // Thirty frames are half a second, which must cover the whole flash. Green is the channel to
    // watch: it is 1 in white and 0 in the thrower's colour, so its minimum shows how far the
    // blend went.
    for (int frame = 0; frame < 30; ++frame) {
        board.Run(FRAME);
        deepest = std::min(deepest, ColorOf(hole).g);
    }
    EXPECT_NEAR(deepest, 0.0f, 1e-4f);
    EXPECT_EQ(ColorOf(hole), WHITE);
}

TEST(BallCurrencyPoint, SecondBallScoresZeroAndEnds) {
    Board board;
    BallCurrencyPoint& collectible = board.Collectible(0.0f, 5);
    board.Roll(-2.0f);
    board.Run(1.0);
    EXPECT_THAT(board.source.rawResults, ElementsAre(5));
    EXPECT_TRUE(collectible.IsCollected());
    EXPECT_FALSE(collectible.GetGameObject().FindChild("Look")->ActiveSelf());

    // The look is hidden by now but the trigger still works: this ball gets 0 instead of 5 and is
    // removed.
    engine::Handle<Ball> second(&board.Roll(-2.0f));
    board.Run(1.0);
    EXPECT_THAT(board.source.rawResults, ElementsAre(5, 0));
    EXPECT_FALSE(second.IsAlive());
}

TEST(BallCurrencyPoint, BallThatScoredInTheSameStepLeavesItUntouched) {
    Board board;
    // Created before the collectible so that its contact comes first; by the time the collectible
    // is touched, the ball has already reported 30.
    board.Hole("Hole", 0.0f, 30);
    BallCurrencyPoint& collectible = board.Collectible(0.0f, 5);
    board.Roll(-2.0f);
    board.Run(1.0);
    EXPECT_THAT(board.source.rawResults, ElementsAre(30));
    EXPECT_FALSE(collectible.IsCollected());
    EXPECT_EQ(ColorOf(collectible.GetGameObject()), WHITE);
    EXPECT_TRUE(collectible.GetGameObject().FindChild("Look")->ActiveSelf());
}

class BallBackColliderTest : public ::testing::Test {
protected:
    void SetUp() override { back = &board.TriggerBox("Back", 0.0f).AddComponent<BallBackCollider>(); }

    Board board;
    BallBackCollider* back = nullptr;
};

TEST_F(BallBackColliderTest, FirstPassThenHoleScoresTheHole) {
    // At 4 m/s the ball crosses the gate at 0 and touches this box at x = 2.3, about 1.08 s after
    // its start, so a single pass must not end it.
    board.Hole("Hole", 3.0f, 40);
    board.Roll(-2.0f);
    board.Run(2.0);
    EXPECT_THAT(board.source.rawResults, ElementsAre(40));
}

TEST_F(BallBackColliderTest, SecondPassReportsZero) {
    Ball& ball = board.Roll(-2.0f);
    board.Run(1.5);  // up through the gate once
    EXPECT_TRUE(back->HasPassedOnce(ball));
    // After 1.5 s the ball is near x = 4, well beyond the gate. The same time at the opposite
    // speed takes it back through to about -2.
    ball.SetVelocity(glm::vec3(-4.0f, 0.0f, 0.0f));
    board.Run(1.5);  // rolling back down
    EXPECT_THAT(board.source.rawResults, ElementsAre(0));
}

TEST_F(BallBackColliderTest, ResetForgetsEarlierPasses) {
    Ball& ball = board.Roll(-2.0f);
    board.Run(1.5);
    // The ball is past the gate here, so its way back counts as a first pass again: it is
    // remembered but reports nothing.
    back->ResetBalls();
    ball.SetVelocity(glm::vec3(-4.0f, 0.0f, 0.0f));
    board.Run(1.5);
    EXPECT_THAT(board.source.rawResults, IsEmpty());
    EXPECT_TRUE(back->HasPassedOnce(ball));
}

// A ball dropped onto a surface 0.5 m below it, and a plain box beside it that carries no ball.
template <class TChecker>
struct Landing {
    Landing() {
        engine::GameObject& surface = board.scene.CreateObject("Surface");
        // The surface is 1 m thick, so its top lies at -0.5; the ball's underside starts at -0.2
        // and has 0.3 m to fall.
        surface.GetTransform().SetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
        surface.AddComponent<engine::BoxCollider>(glm::vec3(10.0f, 1.0f, 10.0f));
        checker = &surface.AddComponent<TChecker>();
        engine::GameObject& box = board.scene.CreateObject("Crate");
        box.GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
        box.AddComponent<engine::BoxCollider>(glm::vec3(0.4f));
        crateBody = &box.AddComponent<engine::Rigidbody>();
        // An unmistakable mass, so that a checker which also altered bodies without a ball would
        // show up.
        crateBody->SetMass(100.0f);
        ball = &board.Roll(0.0f, glm::vec3(0.0f));
        ball->SetMass(Ball::WAITING_MASS);
    }

    // Gravity is on here, and the pointers below refer to objects in this board's scene.
    Board board{true};
    TChecker* checker = nullptr;
    engine::Rigidbody* crateBody = nullptr;
    Ball* ball = nullptr;
};

TEST(FloorAreaCollisionChecker, BallTouchingItGetsRollingMassAndIsTracked) {
    Landing<FloorAreaCollisionChecker> landing;
    landing.board.Run(1.0);
    EXPECT_FLOAT_EQ(landing.ball->GetRB()->Mass(), FloorAreaCollisionChecker::ROLLING_MASS);
    EXPECT_FLOAT_EQ(landing.crateBody->Mass(), 100.0f);
    EXPECT_EQ(landing.checker->GetBallIfExists(*landing.ball), &landing.ball->GetGameObject());

    // Lifting the ball ends the contact. The 0.1 s that follow are six steps, far too short to
    // fall back 5 m, so the checker must have dropped it.
    landing.ball->GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
    landing.board.Run(0.1);
    EXPECT_EQ(landing.checker->GetBallIfExists(*landing.ball), nullptr);
}

TEST(RingAreaColllisionChecker, BallTouchingItNeverSleeps) {
    Landing<RingAreaColllisionChecker> landing;
    landing.board.Run(1.0);
    EXPECT_FLOAT_EQ(landing.ball->GetRB()->SleepThreshold(), 0.0f);
    // The crate rests on the same surface, yet keeps a positive threshold and may still sleep.
    EXPECT_GT(landing.crateBody->SleepThreshold(), 0.0f);
}

}  // namespace
}  // namespace game::test

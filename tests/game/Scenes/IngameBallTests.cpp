/*
 * Throws balls at the first shipped board in a running engine and compares the score each throw
 * reports with the value of the hole aimed at. SetUp builds lane, board and thrower in one scene
 * and activates it; Throw then makes a fresh ball, steps the engine and waits for a new entry in
 * the competitor's rawResults. Speeds come from the shipped force references or from swipe
 * lengths. The last test puts a bollard in the way and follows its hit points through handles,
 * because the object disappears during the test.
 */
#include "ForceCalibrator.h"
#include "SwipeSweep.h"

#include "tests/game/Competitor/TestCompetitor.h"
#include "tests/support/TestAssets.h"

#include "game/Area/BallBackCollider.h"
#include "game/Area/BallPoint.h"
#include "game/Ball/Ball.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"
#include "game/Geometry/LaneGeometry.h"
#include "game/Obstacle/Obstacle.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Scenes/BallTemplates.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scenes/LaneContent.h"
#include "game/Scenes/ObstacleTemplates.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace game::test {
namespace {

// Also the amount added to the waiting time in Throw, so the limit below counts simulated seconds:
// 9 s is about 540 steps, however fast the machine runs.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr double GIVE_UP_SECONDS = 9.0;  // past the ball's 8 s lifetime

// The lane and the first board with their game components in a real engine; balls come from
// the ball template and report to a test competitor.
class IngameBall : public ::testing::Test {
protected:
    void SetUp() override {
        content = GameContent::Load(AssetsDirectory(), MakeBoardTemplate);
        tuning = content.tuning;
        references = content.forceReferences;

        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(random);
        scope = builder.Build();
        scene = &engine.GetWorld().CreateScene("Ingame");
        engine::GameObject& area = scene->CreateObject("InGameArea");
        backCollider = &BuildLaneContent(area, tuning);
        const TemplateData& first = FirstBoard().templateData;
        board = &scene->Instantiate(first.template_, first.transformData.position, glm::quat(1, 0, 0, 0), nullptr,
                                    &scope->GetResolver());
        source = &scene->CreateObject("Thrower").AddComponent<TestCompetitor>("Thrower");
        // Activation comes after the area, the board and the thrower are in the scene, so that
        // they start together with the same resolver.
        engine.GetWorld().ActivateScene(*scene, &scope->GetResolver());
        skin = MakeDefaultBallSkin(tuning);
        ballTemplate = MakeBallTemplate(tuning);
    }

    // Made as the ball supply makes it (waiting, kinematic, inactive), then thrown as the
    // throwers do; returns the reported result, or nothing when none came.
    std::optional<int32_t> Throw(int laneSide, const glm::vec3& target, float speed) {
        const glm::vec3 start = LaneGeometry::BallWaitPosition(tuning, laneSide);
        Ball& ball = scene->Instantiate(ballTemplate, start, glm::quat(1, 0, 0, 0), nullptr, &scope->GetResolver());
        ball.Initialize(*source, &skin);
        ball.ReadyToThrow();
        ball.GetGameObject().SetActive(false);
        backCollider->ResetBalls();
        engine.Step(FRAME_SECONDS);

        ball.GetGameObject().SetActive(true);
        ball.EnablePhysics();
        // Only the horizontal direction counts: with y cleared, the whole speed goes along the
        // lane, and a target high on the slope gives no upward push. The target must differ from
        // the start in x or z, or there is no direction to normalize.
        glm::vec3 direction = target - start;
        direction.y = 0.0f;
        ball.SetVelocity(glm::normalize(direction) * speed);
        // rawResults keeps the results of earlier throws, so a new result shows as growth of the
        // list. Reading back() without this check could return the previous ball's score.
        const size_t before = source->rawResults.size();
        for (double t = 0.0; t < GIVE_UP_SECONDS && source->rawResults.size() == before; t += FRAME_SECONDS)
            engine.Step(FRAME_SECONDS);
        // An empty optional compares unequal to every number, so a ball that never reports fails
        // even a test that expects 0.
        if (source->rawResults.size() == before) return std::nullopt;
        return source->rawResults.back();
    }

    glm::vec3 HolePosition(size_t index) const {
        const auto& points = board->GetComponent<BoardScorePointsContainer>()->BallScorePoints();
        // The position is taken from the score point's parent object. Tests pair it with HoleValue
        // by index, so the container must list the points in the order of the board's holes.
        return points[index].Get()->GetGameObject().Parent()->GetTransform().Position();
    }
    const BoardData& FirstBoard() const { return content.boards->boards.front(); }
    int32_t HoleValue(size_t index) const { return FirstBoard().holes[index].value; }

    // Declared first and so destroyed last: the scope and the prefabs below are gone before the
    // engine is.
    engine::Engine engine{engine::EngineSettings{false, {}}};
    // The fixed seed gives each test the same random sequence. It is registered as an instance, so
    // it has to outlive scope, which the declaration order ensures.
    engine::Random random{7};
    GameContent content;
    IngameTuning tuning;
    ForceReferenceData references;
    std::unique_ptr<engine::di::Scope> scope;
    // The raw pointers from here to source refer to objects living in the engine's world; the
    // fixture doesn't own them, and they are set in SetUp.
    engine::Scene* scene = nullptr;
    engine::GameObject* board = nullptr;
    BallBackCollider* backCollider = nullptr;
    TestCompetitor* source = nullptr;
    engine::Prefab skin;
    engine::ComponentPrefab<Ball> ballTemplate;
};

TEST_F(IngameBall, BoardListsItsHolesAsScorePoints) {
    const auto* container = board->GetComponent<BoardScorePointsContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->BallScorePoints().size(), FirstBoard().holes.size());
}

TEST_F(IngameBall, CalibratedThrowScoresTheHoleItAimsAt) {
    for (size_t hole : {0u, 1u, 2u}) {
        for (int side : {-1, 1}) {
            const glm::vec3 target = HolePosition(hole);
            // NearestForce gives one speed per target, whatever the side, so the same speed has to
            // score from both lanes.
            EXPECT_EQ(Throw(side, target, NearestForce(references, target)), HoleValue(hole))
                << "hole " << hole << " from lane " << side;
        }
    }
}

TEST_F(IngameBall, ShortestSwipeScoresNothingAndTheLongestStaysOnTheBoard) {
    EXPECT_EQ(Throw(0, HolePosition(0), SwipeSpeed(SweepRules::FIRST)), 0);  // stops or rolls back
    // The farthest hole of its line, not over the top.
    EXPECT_EQ(Throw(0, HolePosition(4), SwipeSpeed(SweepRules::LAST)), HoleValue(4));
}

// Counts the balls' contacts with its object.
class ContactProbe final : public engine::Component {
public:
    int contacts = 0;
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Contacts with anything but a ball, such as the floor, are left out, so that the count
        // can be compared with the hit points lost.
        if (collision.other && collision.other->GetComponent<Ball>()) ++contacts;
    }
};

// Real balls rolled into the shipped bollard, breakable, on the player's line: each contact is
// one hit, and the third breaks it, leaving its particles flying.
TEST_F(IngameBall, ABreakablePartWithThreeHitPointsBreaksAtTheThirdContact) {
    const std::shared_ptr<ObstacleDataSO> obstacles = MakeObstacleData(content.obstacles);
    const TemplateData& bollard = obstacles->obstacleTemplates.front();
    ASSERT_EQ(bollard.template_.name, "Bollard");
    engine::GameObject& placed = scene->Instantiate(bollard.template_, {0.0f, 0.0f, 3.0f}, glm::quat(1, 0, 0, 0),
                                                    nullptr, &scope->GetResolver());
    Obstacle& part = *placed.GetComponentInChildren<Obstacle>();
    ASSERT_EQ(part.HitPoints(), 3);
    part.SetBreakable(true);
    // Handles are taken while the part is whole: they can still be asked whether their object
    // lives after it breaks, which the references part and probe can't. The particles must be
    // looked up now too, as they leave the part when it breaks.
    const engine::Handle<engine::GameObject> partObject(&part.GetGameObject());
    const engine::Handle<engine::GameObject> particles(partObject->FindChild("BreakParticles"));
    auto& probe = partObject->AddComponent<ContactProbe>();

    // Six throws leave room for three that miss; the loop ends as soon as the part is gone.
    for (int ball = 0; ball < 6 && partObject.IsAlive(); ++ball) {
        Throw(0, {0.0f, 0.0f, 8.0f}, 6.0f);
        // Throw may have destroyed the part, so part and probe are read only after this check.
        // While it stands, one contact must leave 2 points and two contacts 1; a third contact
        // with the part still alive is a failure.
        if (partObject.IsAlive()) {
            EXPECT_EQ(part.HitPoints(), 3 - probe.contacts);
            EXPECT_LT(probe.contacts, 3);
        }
    }
    EXPECT_FALSE(partObject.IsAlive());
    ASSERT_TRUE(particles.IsAlive());
    EXPECT_EQ(particles->Parent(), nullptr) << "detached, so that it outlives the part";
}

}  // namespace
}  // namespace game::test

#include "tests/game/Obstacle/ObstacleParts.h"
#include "tests/support/TestWorld.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Obstacle/IObstacle.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Obstacle/ObstacleManager.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/QueryService.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace game::testing {
namespace {

// Obstacle templates that can be told apart: template i is "Obstacle{i}" with two parts that take
// three hits each, placed at x = i.
std::shared_ptr<ObstacleDataSO> MakeObstacles(int count, float spawnChance, float breakableChance,
                                              int32_t wonLevels = 0) {
    auto data = std::make_shared<ObstacleDataSO>();
    data->spawnChance = spawnChance;
    data->breakableChance = breakableChance;
    data->currentLevelIndex = wonLevels;
    for (int i = 0; i < count; ++i) {
        TemplateData entry;
        entry.template_ = {fmt::format("Obstacle{}", i), [](engine::GameObject& root) {
                               AddPart(root, "Left", false, 3);
                               AddPart(root, "Right", false, 3);
                           }};
        entry.transformData.position = {static_cast<float>(i), 0.0f, 3.0f};
        data->obstacleTemplates.push_back(entry);
    }
    return data;
}

// Answers the bonus-board status as the world rule would.
struct BonusBoard {
    bool status = false;
    BonusBoardStatusResponse OnRequest(const BonusBoardStatusRequest&) { return {.IsBonusBoard = status}; }
};

// The obstacle manager of an in-game scene with the game flow, the query bus and seeded draws.
class ObstacleGame : public ::testing::Test {
protected:
    void Launch(std::shared_ptr<ObstacleDataSO> data) {
        obstacles = data;
        queries.RegisterHandler<&BonusBoard::OnRequest>(bonus);
        engine::Scene& scene = tw.world.CreateScene("IngameScene");
        parent = &scene.CreateObject("ObstacleParent");
        manager = &scene.CreateObject("Managers").AddComponent<ObstacleManager>(data, parent->GetHandle());
        engine::di::ScopeBuilder builder("IngameScene");
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(flow);
        builder.RegisterInstance(random);
        tw.world.ActivateScene(scene, builder.Build());
    }

    void Frame() { tw.StepFrame(1.0 / 60.0); }

    // One main menu; the obstacle placed there, or null.
    engine::GameObject* EnterMainMenu() {
        if (flow.Fsm().IsInState(GameStateType::MainMenu)) flow.Fsm().ChangeState(GameStateType::Gameplay);
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        engine::GameObject* placed = manager->ActiveObstacles().empty() ? nullptr : manager->ActiveObstacles()[0].Get();
        Frame();
        return placed;
    }

    void EndLevel(LevelEndStatus status) {
        flow.Fsm().ChangeState(GameStateType::Gameplay);
        flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = status;
        flow.Fsm().ChangeState(GameStateType::LevelEnd);
        Frame();
    }

    engine::LogCapture log;
    QueryService queries;
    GameFlow flow;
    engine::Random random{11};
    BonusBoard bonus;
    engine::test::TestWorld tw;
    std::shared_ptr<ObstacleDataSO> obstacles;
    engine::GameObject* parent = nullptr;
    ObstacleManager* manager = nullptr;
};

// From a counter of 0, the boards of a run's first three wins see no obstacle and losses do not
// count; from the fourth board on one stands (at spawnChance 1), on a bonus board none.
TEST_F(ObstacleGame, NoneBeforeTheFourthWonBoardOfARunAndNoneOnABonusBoard) {
    Launch(MakeObstacles(3, 1.0f, 0.0f));
    const std::vector<LevelEndStatus> results{LevelEndStatus::Win, LevelEndStatus::Lose, LevelEndStatus::Win,
                                              LevelEndStatus::Lose};
    EXPECT_EQ(EnterMainMenu(), nullptr);
    for (LevelEndStatus result : results) {
        EndLevel(result);
        EXPECT_EQ(EnterMainMenu(), nullptr) << "after " << obstacles->currentLevelIndex << " wins";
    }
    EndLevel(LevelEndStatus::Win);
    EXPECT_EQ(obstacles->currentLevelIndex, 3);
    EXPECT_NE(EnterMainMenu(), nullptr);
    EndLevel(LevelEndStatus::Lose);
    EXPECT_NE(EnterMainMenu(), nullptr);

    // A won bonus board counts as well.
    bonus.status = true;
    EndLevel(LevelEndStatus::Win);
    EXPECT_EQ(EnterMainMenu(), nullptr);
    EXPECT_EQ(parent->ChildCount(), 0u) << "the previous obstacle went";
    EXPECT_EQ(obstacles->currentLevelIndex, 4);
    bonus.status = false;
    EndLevel(LevelEndStatus::Win);
    EXPECT_NE(EnterMainMenu(), nullptr);
}

struct ChanceCase {
    const char* name;
    float spawnChance;
    float breakableChance;
};

class ObstacleChances : public ObstacleGame, public ::testing::WithParamInterface<ChanceCase> {};

// Seeded draws over many boards: an obstacle stands on about spawnChance of them, one at most,
// each template about as often as the others, and all parts of one obstacle break or none, on
// about breakableChance of the obstacles.
TEST_P(ObstacleChances, PlacesAndBreaksWithTheDrawnChances) {
    constexpr int BOARDS = 3000;
    constexpr double TOLERANCE = 0.035;
    const ChanceCase& row = GetParam();
    Launch(MakeObstacles(3, row.spawnChance, row.breakableChance, ObstacleDataSO::MIN_LEVEL_FOR_OBSTACLES));
    int placed = 0;
    int breakable = 0;
    std::map<std::string, int> byTemplate;
    for (int board = 0; board < BOARDS; ++board) {
        engine::GameObject* obstacle = EnterMainMenu();
        ASSERT_LE(parent->ChildCount(), 1u);
        if (!obstacle) continue;
        ++placed;
        ++byTemplate[obstacle->Name()];
        const std::vector<IObstacle*> parts = obstacle->GetComponentsInChildren<IObstacle>();
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0]->Breakable(), parts[1]->Breakable()) << "one draw for the whole obstacle";
        breakable += parts[0]->Breakable();
    }
    EXPECT_NEAR(static_cast<double>(placed) / BOARDS, row.spawnChance, TOLERANCE);
    if (placed > 0) {
        EXPECT_NEAR(static_cast<double>(breakable) / placed, row.breakableChance, TOLERANCE);
        for (const auto& [name, count] : byTemplate)
            EXPECT_NEAR(static_cast<double>(count) / placed, 1.0 / 3, TOLERANCE) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, ObstacleChances,
                         ::testing::Values(ChanceCase{"Defaults", 0.7f, 0.7f}, ChanceCase{"Never", 0.0f, 0.5f},
                                           ChanceCase{"AlwaysUnbreakable", 1.0f, 0.0f},
                                           ChanceCase{"RarelyAlwaysBreakable", 0.25f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleGame, ObstaclesKeepTheirTemplatesPlacementUnderTheParent) {
    Launch(MakeObstacles(1, 1.0f, 0.0f, 5));
    engine::GameObject* obstacle = EnterMainMenu();
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Parent(), parent);
    EXPECT_EQ(obstacle->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 3.0f));
}

TEST_F(ObstacleGame, AnEmptyTemplateListPlacesNothingAndSaysSo) {
    Launch(MakeObstacles(0, 1.0f, 1.0f, 5));
    EXPECT_EQ(EnterMainMenu(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ObstacleDataSO holds no obstacle templates: no obstacle can be placed"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "No obstacle can be placed: the obstacle template list is empty"));
}

// A broken part's particles outlive it beside the obstacles and go with the next clear; a second
// hit in the same step, or a hit after the obstacle was cleared, breaks nothing.
TEST_F(ObstacleGame, BrokenPartsLeaveTheirParticlesUntilTheNextClear) {
    Launch(MakeObstacles(1, 1.0f, 1.0f, 5));
    engine::GameObject* obstacle = EnterMainMenu();
    ASSERT_NE(obstacle, nullptr);
    engine::GameObject& ballObject = parent->GetScene()->CreateObject("Ball");
    TestBall ball(ballObject);
    Obstacle& left = *obstacle->FindChild("Left")->GetComponent<Obstacle>();
    Obstacle& right = *obstacle->FindChild("Right")->GetComponent<Obstacle>();
    const engine::Handle<engine::GameObject> leftPart(&left.GetGameObject());
    const engine::Handle<engine::GameObject> particles(leftPart->FindChild("BreakParticles"));
    int breaks = 0;
    struct Counter {
        int* count;
        void OnBreak(engine::GameObject&) { ++*count; }
    } counter{&breaks};
    engine::Subscription heard = left.onBreak.Subscribe(
        engine::Delegate<void(engine::GameObject&)>::Bind<&Counter::OnBreak>(counter));

    for (int hit = 0; hit < 4; ++hit) left.OnHit(ball);  // the fourth comes in the same step as the third
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(left.HitPoints(), 0);
    ASSERT_TRUE(particles.IsAlive());
    EXPECT_TRUE(particles->ActiveInHierarchy());
    EXPECT_TRUE(particles->GetComponent<engine::ParticleBurst>()->IsPlaying());
    Frame();
    EXPECT_FALSE(leftPart.IsAlive());
    ASSERT_TRUE(particles.IsAlive());
    EXPECT_EQ(particles->Parent(), parent);

    // Cleared in the same step as a hit: the hit does nothing.
    obstacles->spawnChance = 0.0f;
    flow.Fsm().ChangeState(GameStateType::Gameplay);
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    for (int hit = 0; hit < 3; ++hit) right.OnHit(ball);
    EXPECT_EQ(right.HitPoints(), 3);
    EXPECT_FALSE(right.IsBroken());
    Frame();
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_EQ(parent->ChildCount(), 0u);
}

}  // namespace
}  // namespace game::testing

/*
 * Runs the EnvironmentManager in a small scene and checks which scenery it shows. The tests drive
 * it from outside in two ways: they publish NewWorldUnlockEvent on the event bus and move the game
 * flow in and out of MainMenu. The event moves the index kept in the shared EnvironmentsSO, and
 * the scenery object follows at the next main menu. Each test has to call Launch first, since the
 * other helpers rely on the manager and scope it sets up.
 */
#include "tests/support/TestWorld.h"

#include "game/Environment/EnvironmentManager.h"
#include "game/Environment/EnvironmentsSO.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {
namespace {

// Sceneries that can be told apart: entry i builds a child "Look{i}".
std::shared_ptr<EnvironmentsSO> MakeSceneries(int count, int startIndex) {
    auto environments = std::make_shared<EnvironmentsSO>();
    environments->currentEnvironmentIndex = startIndex;
    for (int i = 0; i < count; ++i) {
        EnvironmentData entry;
        // The builder runs only when the scenery is made, long after this loop, so it captures i
        // by value.
        entry.templateData.template_ = {fmt::format("Scenery{}", i),
                                        [i](engine::GameObject& root) { root.CreateChild(fmt::format("Look{}", i)); }};
        // The z position equals the entry's index, so a placed scenery also tells which entry it
        // came from.
        entry.templateData.transformData.position = {0.0f, 0.0f, static_cast<float>(i)};
        entry.templateData.transformData.rotation = {0.0f, 90.0f, 0.0f};
        entry.templateData.transformData.scale = {2.0f, 2.0f, 2.0f};
        environments->data.push_back(entry);
    }
    return environments;
}

// The scenery manager of an in-game scene with the buses and the game flow.
class EnvironmentGame : public ::testing::Test {
protected:
    // The manager is created first, then the scope with the bus and the flow, and activating the
    // scene brings the two together. The fixture keeps the same asset pointer, so tests can read
    // the index the manager writes to it.
    void Launch(std::shared_ptr<EnvironmentsSO> environments) {
        sceneries = environments;
        engine::Scene& scene = tw.world.CreateScene("IngameScene");
        parent = &scene.CreateObject("EnvironmentParent");
        manager = &scene.CreateObject("Managers").AddComponent<EnvironmentManager>(environments, parent->GetHandle());
        engine::di::ScopeBuilder builder("IngameScene");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(flow);
        tw.world.ActivateScene(scene, builder.Build());
    }

    // A frame is stepped after the state change, so the checks that follow see the world as it is
    // after that frame.
    void EnterMainMenu() {
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        tw.StepFrame(1.0 / 60.0);
    }
    void LeaveMainMenu() { flow.Fsm().ChangeState(GameStateType::Gameplay); }
    void NewWorld() { events.Publish<NewWorldUnlockEvent>({}); }

    // Joins the object's name, which carries the index, with the name of the child its template
    // built. "Environment_1/Look1" thus shows that index and template agree.
    std::string Shown() const {
        engine::GameObject* scenery = manager->CurrentEnvironment();
        if (!scenery) return "<none>";
        return scenery->Name() + "/" + (scenery->ChildCount() > 0 ? scenery->Child(0).Name() : "");
    }

    // Members are destroyed in reverse order, so the world in tw goes before the flow and the bus
    // its scope was given, and the log capture goes last.
    engine::LogCapture log;
    EventAggregator events;
    GameFlow flow;
    engine::test::TestWorld tw;
    std::shared_ptr<EnvironmentsSO> sceneries;
    engine::GameObject* parent = nullptr;
    EnvironmentManager* manager = nullptr;
};

// With three sceneries from index 0: a new world shows its scenery at the next main menu, not
// before; the third new world brings the first scenery back; main menus without a new world in
// between keep the same object.
TEST_F(EnvironmentGame, SceneryChangesAtTheNextMainMenuAfterANewWorldAndWraps) {
    Launch(MakeSceneries(3, 0));
    EnterMainMenu();
    EXPECT_EQ(Shown(), "Environment_0/Look0");
    // A handle, not a plain pointer, because the object is destroyed later in the test and the
    // handle can still be asked whether it is alive.
    const engine::Handle<engine::GameObject> first(manager->CurrentEnvironment());
    LeaveMainMenu();
    EnterMainMenu();
    EXPECT_EQ(manager->CurrentEnvironment(), first.Get());

    const std::vector<std::string> expected{"Environment_1/Look1", "Environment_2/Look2", "Environment_0/Look0"};
    for (const std::string& next : expected) {
        const std::string before = Shown();
        LeaveMainMenu();
        NewWorld();
        // The event alone must leave the old scenery standing; only entering the main menu swaps
        // it.
        EXPECT_EQ(Shown(), before) << "changed before the main menu";
        EnterMainMenu();
        EXPECT_EQ(Shown(), next);
        EXPECT_EQ(parent->ChildCount(), 1u) << "one scenery at a time";
    }
    // The last round shows the first scenery's names again, but on a newly built object; the
    // original one is gone.
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(sceneries->currentEnvironmentIndex, 0) << "wrapped in the asset";
}

TEST_F(EnvironmentGame, StartsFromTheAssetsIndexAndPlacesTheSceneryAsABoard) {
    Launch(MakeSceneries(3, 2));
    EnterMainMenu();
    ASSERT_EQ(Shown(), "Environment_2/Look2");
    const engine::Transform& placed = manager->CurrentEnvironment()->GetTransform();
    // Entry 2 was given z = 2, a turn of 90 degrees about y and a scale of 2. Position and angle
    // allow for floating-point error, while the scale must match exactly.
    EXPECT_NEAR(placed.Position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(placed.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(placed.LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(manager->CurrentEnvironment()->Parent(), parent);
}

TEST_F(EnvironmentGame, AnIndexBeyondTheListWrapsToTheFirstScenery) {
    // An index outside the list falls back to 0 and is not taken modulo the count: 7 with three
    // sceneries gives 0, not 7 % 3 = 1.
    Launch(MakeSceneries(3, 7));
    EnterMainMenu();
    EXPECT_EQ(Shown(), "Environment_0/Look0");
    EXPECT_EQ(manager->GetCurrentEnvironmentIndex(), 0);
    // Set from outside, a negative index is outside the list too.
    manager->SetEnvironmentIndex(-4);
    LeaveMainMenu();
    EnterMainMenu();
    EXPECT_EQ(Shown(), "Environment_0/Look0");
}

TEST_F(EnvironmentGame, AnEmptyListBuildsNothingAndSaysSo) {
    Launch(MakeSceneries(0, 0));
    EnterMainMenu();
    EXPECT_EQ(Shown(), "<none>");
    EXPECT_EQ(parent->ChildCount(), 0u);
    // The capture is a fixture member, so it already listens when the main menu is entered and the
    // error is logged.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scenery can be built: the scenery list is empty"));
}

TEST_F(EnvironmentGame, WhileDisabledNeitherNewWorldsNorMainMenusChangeIt) {
    Launch(MakeSceneries(3, 0));
    EnterMainMenu();
    manager->SetEnabled(false);
    LeaveMainMenu();
    NewWorld();
    EnterMainMenu();
    // The index in the asset shows that the event was ignored altogether, and not merely counted
    // without a change of scenery.
    EXPECT_EQ(sceneries->currentEnvironmentIndex, 0);
    EXPECT_EQ(Shown(), "Environment_0/Look0");
}

}  // namespace
}  // namespace game::test

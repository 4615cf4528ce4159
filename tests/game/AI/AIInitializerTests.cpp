/*
 * Tests the lane set-up that runs when Gameplay is entered, and its undoing by DestroyAI. The
 * match tests listen on both announcement channels and compare what was heard with the opponents
 * the generator lists. The remaining tests take something away, such as ball skins, the board or
 * the opponent templates, and check the logged error together with the behaviour that is left.
 */
#include "tests/game/AI/AIFixture.h"

#include "game/AI/IdleState.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Records what the set-up announces through its callback list and the event bus.
struct Announcements {
    void OnAIsInitialized(const std::vector<AI*>& ais) { callbacks.push_back(ais); }
    void OnEvent(const AIInitializationCompleteArgs& args) { events.push_back(args.ais); }

    // An announcement adds one copied list, so the outer size counts announcements, and later
    // changes to the initializer's own list do not alter what was recorded.
    std::vector<std::vector<AI*>> callbacks;
    std::vector<std::vector<AI*>> events;
};

class AIInitializerTest : public ::testing::Test {
protected:
    AIInitializerTest() {
        // Both listeners are attached before a match starts, because the set-up announces within
        // the switch to Gameplay.
        fixture.initializer->OnAIsInitialized.Add(
            engine::Delegate<void(const std::vector<AI*>&)>::Bind<&Announcements::OnAIsInitialized>(heard));
        heardEvent = fixture.events.Subscribe<AIInitializationCompleteEvent, &Announcements::OnEvent>(heard);
    }

    engine::LogCapture log;
    AIFixture fixture;
    Announcements heard;
    // Declared last, so the subscription ends first, while heard and the fixture's event bus still
    // exist.
    engine::Subscription heardEvent;
};

TEST_F(AIInitializerTest, SetsUpTheOpponentsOnTheirLanesInCreationOrder) {
    fixture.StartMatch();

    const std::vector<AI*> expected{&fixture.Opponent(0), &fixture.Opponent(1)};
    EXPECT_TRUE(fixture.initializer->IsCreated());
    EXPECT_EQ(fixture.initializer->AIs(), expected);
    EXPECT_EQ(heard.callbacks, std::vector<std::vector<AI*>>{expected});
    EXPECT_EQ(heard.events, std::vector<std::vector<AI*>>{expected});
    for (size_t lane = 0; lane < 2; ++lane) {
        AI& ai = fixture.Opponent(lane);
        EXPECT_EQ(ai.Index(), static_cast<int32_t>(lane));
        // MakeOpponents places both at (0, 0, -3), so this shows that the set-up moved them.
        EXPECT_EQ(ai.GetTransform().Position(), lane == 0 ? AIFixture::LANE_0 : AIFixture::LANE_1);
        EXPECT_NE(dynamic_cast<IdleState*>(ai.StateContext()->CurrentState()), nullptr);
        ASSERT_NE(ai.CurrentBall(), nullptr);
        // The spawn point is a child with a local offset, so the plain sum holds for an opponent
        // that is not turned. Lane 0: (-1.5, 0, 0) + (0.3, 0.2, 0.5) = (-1.2, 0.2, 0.5).
        EXPECT_EQ(ai.CurrentBall()->GetTransform().Position(),
                  ai.GetTransform().Position() + AIFixture::BALL_SPAWN_OFFSET);
        EXPECT_EQ(ai.CurrentBallSkin(), fixture.inventory.Items[0].get());
    }

    // Once per match: a second call changes nothing.
    fixture.initializer->Initialize();
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(fixture.Balls().size(), 2u);
}

TEST_F(AIInitializerTest, MissingOpponentStopsTheSetUpWithoutAnnouncement) {
    fixture.MakeOpponents();
    fixture.engine.GetWorld().Destroy(fixture.Opponent(0).GetGameObject());
    // The frame completes the destruction. The error expected below names opponent 0, so the
    // survivor must not slide into the empty lane.
    fixture.Frame();

    fixture.EnterGameplay();

    EXPECT_FALSE(fixture.initializer->IsCreated());
    EXPECT_TRUE(heard.callbacks.empty());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Opponent 0 of this match is missing: the lane set-up stops"));

    // The opponent left over from the search screen goes at the next main menu all the same.
    fixture.initializer->DestroyAI();
    fixture.Frame();
    EXPECT_TRUE(fixture.generator->createdAIs.empty());
    EXPECT_TRUE(fixture.scene.FindComponents<AI>().empty());
}

TEST_F(AIInitializerTest, DestroyAIRemovesTheOpponentsAndTheirBallsAndAllowsTheNextMatch) {
    fixture.StartMatch();
    const engine::Handle<AI> first(&fixture.Opponent(0));

    fixture.initializer->DestroyAI();
    // Destroyed objects can stay pending until a frame has run, so one is stepped before the
    // handle and the counts are checked.
    fixture.Frame();

    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(fixture.initializer->IsCreated());
    EXPECT_TRUE(fixture.initializer->AIs().empty());
    EXPECT_TRUE(fixture.generator->createdAIs.empty());
    EXPECT_TRUE(fixture.Balls().empty());

    fixture.StartMatch();
    EXPECT_TRUE(fixture.initializer->IsCreated());
    EXPECT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(fixture.Balls().size(), 2u);
}

TEST(AIInitializerData, WithoutBallSkinsOpponentsThrowTheTemplatesBalls) {
    engine::LogCapture log;
    AIFixture fixture(0);
    fixture.StartMatch();

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "The item catalogue has no ball skin: opponent Bot0 throws balls with the template's look"));
    EXPECT_EQ(fixture.Opponent(0).CurrentBallSkin(), nullptr);
    // Without a release, WaitForRelease runs to its limit, 10 s by default, so a result under 5
    // proves that a ball was thrown.
    EXPECT_LT(fixture.WaitForRelease(0), 5.0);
    fixture.Report(0, 10);
    EXPECT_EQ(fixture.referee.GetScores(fixture.Opponent(0)), std::vector<int32_t>{10});
}

TEST(AIInitializerData, WithoutABoardOpponentsThrowStraightAhead) {
    engine::LogCapture log;
    AIFixture fixture(1, {}, AIFixture::Board::None);
    fixture.StartMatch();

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "AIInitializer has no board manager: opponents have nothing to aim at"));
    EXPECT_LT(fixture.WaitForRelease(0), 5.0);
    const glm::vec3 velocity = fixture.Opponent(0).CurrentBall()->GetRB()->LinearVelocity();
    EXPECT_NEAR(glm::length(velocity), ForceReferenceManager::FALLBACK_FORCE, 1e-3f);
    // With more than 0.9 of the speed along z, the throw lies within about 26 degrees of straight
    // ahead (arccos 0.9).
    EXPECT_GT(velocity.z, 0.9f * ForceReferenceManager::FALLBACK_FORCE);
}

TEST(AIInitializerData, GeneratorWithoutTemplatesMakesNoOpponent) {
    engine::LogCapture log;
    AIFixture fixture;
    // The fixture's own generator has a template, so a second one with an empty list is added.
    AIGenerator& empty = fixture.scene.CreateObject("Empty").AddComponent<AIGenerator>(
        std::vector<engine::ComponentPrefab<AI>>{});

    EXPECT_EQ(empty.CreateRandomAI(glm::vec3(0.0f)), nullptr);
    EXPECT_TRUE(empty.createdAIs.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AIGenerator has no opponent templates: no opponent is made"));
}

}  // namespace
}  // namespace game::test

/*
 * Drives the game's state machine and reads back whether a panel's object is active. The fixture's
 * tests add a panel, activate the scene, then change states and step time, which matters only
 * where a panel hides after a delay. Two tests count the subscribers on a state to show that a
 * panel which is gone leaves no callback behind. The last one compares the end panel's text with
 * the status stored on its state.
 */
#include "GameFlowFixture.h"

#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/IngameGameStateUI.h"
#include "game/UI/MainMenuGameStateUI.h"

#include "engine/ui/Text.h"

namespace game::test {
namespace {

class GameStateUITest : public GameFlowFixture {
protected:
    template <class TPanel, class... Args>
    engine::GameObject& MakePanel(Args&&... args) {
        engine::GameObject& object = scene.CreateObject("Panel");
        object.AddComponent<TPanel>(std::forward<Args>(args)...);
        return object;
    }
};

TEST_F(GameStateUITest, PanelIsHiddenUntilItsStateIsEnteredAndHidesAtOnceOnExit) {
    engine::GameObject& panel = MakePanel<MainMenuGameStateUI>();
    Activate();
    EXPECT_FALSE(panel.ActiveSelf());

    Change(GameStateType::SearchPlayer);
    EXPECT_FALSE(panel.ActiveSelf());
    Change(GameStateType::MainMenu);
    EXPECT_TRUE(panel.ActiveSelf());
    Change(GameStateType::SearchPlayer);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(GameStateUITest, IngamePanelHidesOnlyOnceItsDelayHasPassed) {
    engine::GameObject& panel = MakePanel<IngameGameStateUI>(GameStateType::Gameplay, 0.5f);
    Activate();
    Change(GameStateType::Gameplay);
    Step(0.25);
    // The delay counts from this exit; the 0.25 s already spent in Gameplay do not shorten it. The
    // steps below bring it to 0.25, 0.45 and 0.5 s, and only the last one hides the panel.
    Change(GameStateType::LevelEnd);

    Step(0.25);
    EXPECT_TRUE(panel.ActiveSelf());
    Step(0.2);
    EXPECT_TRUE(panel.ActiveSelf());
    Step(0.05);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(panel.GetComponent<IngameGameStateUI>()->IsDeactivationPending());
}

TEST_F(GameStateUITest, IngamePanelReenteredBeforeItsDelayStaysShown) {
    engine::GameObject& panel = MakePanel<IngameGameStateUI>(GameStateType::Gameplay, 0.5f);
    Activate();
    Change(GameStateType::Gameplay);
    Change(GameStateType::LevelEnd);
    Step(0.25);
    Change(GameStateType::Gameplay);
    // One second in all, twice the delay, so a hide still pending from the first exit would show
    // up here.
    for (int i = 0; i < 4; ++i) Step(0.25);
    EXPECT_TRUE(panel.ActiveSelf());

    // A later exit starts a fresh delay.
    Change(GameStateType::LevelEnd);
    // Had the 0.25 s from before the re-entry been kept, this step would already reach 0.5 s and
    // hide the panel.
    Step(0.25);
    EXPECT_TRUE(panel.ActiveSelf());
    Step(0.25);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(GameStateUITest, IngamePanelWithoutDelayHidesAtOnce) {
    engine::GameObject& panel = MakePanel<IngameGameStateUI>(GameStateType::Gameplay, 0.0f);
    Activate();
    Change(GameStateType::Gameplay);
    Change(GameStateType::LevelEnd);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(GameStateUITest, DestroyedPanelLeavesTheStateCallbacks) {
    engine::GameObject& panel = MakePanel<MainMenuGameStateUI>();
    Activate();
    State* mainMenu = flow.Fsm().GetState(GameStateType::MainMenu);
    const size_t hooked = mainMenu->OnEnter.Count();
    Change(GameStateType::MainMenu);
    frame.world.Destroy(panel);
    Step();

    EXPECT_EQ(mainMenu->OnEnter.Count(), hooked - 1);
    EXPECT_EQ(mainMenu->OnExit.Count(), 0u);
    // Leaving and entering the state runs the callbacks it still holds. No value is checked: the
    // point is that none of them reaches the destroyed panel.
    Change(GameStateType::SearchPlayer);
    Change(GameStateType::MainMenu);
}

// The engine's teardown runs no disable or destroy callback: the panel's held subscriptions
// still take its callbacks off the states that outlive it.
TEST(GameStateUI, WorldTeardownLeavesNothingOnTheStates) {
    // Declared before the world and not owned by it, so the state can still be read after the
    // world is reset below.
    GameFlow flow;
    auto frame = std::make_unique<engine::test::TestWorld>();
    engine::Scene& scene = frame->world.CreateScene("Test");
    scene.CreateObject("Panel").AddComponent<MainMenuGameStateUI>();
    engine::di::ScopeBuilder builder("Test");
    builder.RegisterInstance(flow);
    frame->world.ActivateScene(scene, builder.Build());
    State* mainMenu = flow.Fsm().GetState(GameStateType::MainMenu);
    ASSERT_EQ(mainMenu->OnEnter.Count(), 1u);

    frame.reset();
    EXPECT_EQ(mainMenu->OnEnter.Count(), 0u);
    EXPECT_EQ(mainMenu->OnExit.Count(), 0u);
    flow.Fsm().ChangeState(GameStateType::MainMenu);  // reaches no destroyed panel
}

// The name ends up in the generated test's name, so it must be unique and hold only letters,
// digits or underscores.
struct ResultCase {
    const char* name;
    LevelEndStatus status;
    std::string_view expected;
};

class EndGameResultText : public GameFlowFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(EndGameResultText, ShowsTheResultWrittenBeforeTheLevelEnd) {
    engine::GameObject& panel = scene.CreateObject("LevelEndPanel");
    engine::Text& text = panel.AddComponent<engine::Text>();
    panel.AddComponent<EndGameGameStateUI>(GameStateType::LevelEnd, engine::Handle<engine::Text>(&text));
    Activate();
    Change(GameStateType::Gameplay);

    // The status has to be in place before the change: the panel sets its text on entry, and no
    // step runs before the check.
    flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = GetParam().status;
    Change(GameStateType::LevelEnd);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(text.GetText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Statuses, EndGameResultText,
                         ::testing::Values(ResultCase{"Win", LevelEndStatus::Win, EndGameGameStateUI::WIN_TEXT},
                                           ResultCase{"Lose", LevelEndStatus::Lose, EndGameGameStateUI::LOSE_TEXT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test

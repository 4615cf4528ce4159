/*
 * Drives the menu, in-game and level end panels through the game's state flow. The fixture builds
 * the UI scene, adds the event aggregator and ticket data to the scope, and each test calls
 * Activate before it changes state. States show and hide the panels, and taps on the buttons move
 * the flow on and publish click events. The menu's level text comes from a query, which a stub
 * answers here.
 */
#include "GameFlowFixture.h"

#include "game/Data/LevelProgressionData.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/IngameGameStateUI.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/TapToPlayButton.h"
#include "game/UI/UiScenePanels.h"

#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class UiScenePanelsTest : public GameFlowFixture {
protected:
    UiScenePanelsTest() : panels(BuildUiScene(scene)) {}

    // The aggregator is registered under its interface, so the clicks published by the panels
    // reach the subscriptions a test makes on `events`.
    void Register(engine::di::ScopeBuilder& builder) override {
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(tickets);
    }

    bool Shown(const engine::Component& panel) const { return panel.GetGameObject().ActiveInHierarchy(); }

    EventAggregator events;
    LevelEndTicketDataContainerSO tickets;
    UiScenePanels panels;
};

// Names are matched as strings, so renaming an object would break the lookup without a compile
// error.
TEST_F(UiScenePanelsTest, ButtonsCarryTheNamesTheAutoplayLooksFor) {
    Activate();
    EXPECT_EQ(panels.playButton.GetGameObject().Name(), "PlayButton");
    EXPECT_EQ(panels.continueButton.GetGameObject().Name(), "ContinueButton");
    EXPECT_FLOAT_EQ(panels.ingame.deactivationDelay, 0.5f);
}

// The tracked buttons' clicks, as analytics receives them.
struct ClickRecorder {
    std::vector<std::string> names;
    void OnClick(const ButtonClickEventArgs& args) { names.push_back(args.buttonName); }
};

TEST_F(UiScenePanelsTest, OneMatchThroughThePanels) {
    ClickRecorder clicks;
    // Declared after the recorder, so it is destroyed first and the subscription never outlives
    // its target.
    const engine::Subscription clicked = events.Subscribe<ButtonClickEvent, &ClickRecorder::OnClick>(clicks);
    Activate();
    EXPECT_FALSE(Shown(panels.mainMenu));
    EXPECT_FALSE(Shown(panels.ingame));
    EXPECT_FALSE(Shown(panels.levelEnd));

    Change(GameStateType::MainMenu);
    EXPECT_TRUE(Shown(panels.mainMenu));
    Tap(panels.playButton.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::SearchPlayer);
    EXPECT_FALSE(Shown(panels.mainMenu));

    // Enters Gameplay directly instead of waiting for the player search to end.
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(Shown(panels.ingame));
    // The in-game panel must let the player's swipes through.
    ui->ProcessPointer(engine::PointerSample{{540, 400}, true, true, false});
    EXPECT_FALSE(ui->IsPointerOverUi());
    // Lifts the pointer 500 units from where it went down, so no press is left over when the next
    // button is tapped.
    ui->ProcessPointer(engine::PointerSample{{540, 900}, false, false, true});

    // The status must be set before the state is entered: the result text is checked right after
    // the change, with no frame in between.
    flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = LevelEndStatus::Lose;
    Change(GameStateType::LevelEnd);
    EXPECT_TRUE(Shown(panels.levelEnd));
    EXPECT_EQ(panels.resultText.GetText(), EndGameGameStateUI::LOSE_TEXT);

    Tap(panels.continueButton.GetGameObject());
    EXPECT_EQ(Current(), GameStateType::MainMenu);
    EXPECT_TRUE(Shown(panels.mainMenu));
    EXPECT_FALSE(Shown(panels.levelEnd));
    // Analytics gets its own short names, not the object names, with one entry per tap in tap
    // order.
    EXPECT_EQ(clicks.names, (std::vector<std::string>{"play", "continue"}));
}

// Answers the progression record once it is "loaded", as the board manager does.
struct ProgressionStub {
    LevelProgressionData record;
    bool loaded = false;
    // Hands out a pointer to the record itself, so later edits to it show up in the next answer.
    // Null means not loaded yet.
    LevelProgressionData* Answer(const Get&) { return loaded ? &record : nullptr; }
};

TEST_F(UiScenePanelsTest, MainMenuShowsTheLevelOfTheLiveRecordOnceLoaded) {
    ProgressionStub progression;
    queries.RegisterHandlerRef<&ProgressionStub::Answer>(progression);
    Activate();
    progression.record.currentRawBoardIndex = 4;
    // The menu opens before the record is there, so the text stays empty until a later step finds
    // it. Index 4 then shows as 4 + 1 = 5.
    Change(GameStateType::MainMenu);
    EXPECT_EQ(panels.boardText.GetText(), "");
    progression.loaded = true;
    Step();
    EXPECT_EQ(panels.boardText.GetText(), "Level 5");

    // Leaving the menu and coming back makes it read the record again.
    Change(GameStateType::Gameplay);
    progression.record.IncrementBoardIndex();
    Change(GameStateType::MainMenu);
    EXPECT_EQ(panels.boardText.GetText(), "Level 6");

    // Older data may hold a negative index.
    Change(GameStateType::Gameplay);
    // Plain index + 1 would give -2; the text is held at the first level instead.
    progression.record.currentRawBoardIndex = -3;
    Change(GameStateType::MainMenu);
    EXPECT_EQ(panels.boardText.GetText(), "Level 1");
    // The stub is a local object, so its handler has to go before it does.
    queries.UnregisterHandlerRef<&ProgressionStub::Answer>(progression);
}

}  // namespace
}  // namespace game::test

// The first-play hint: shown in matches until the first pointer release in one, then saved as
// completed with one FTUEEvent; the main menu's group it holds back until then.
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Monetization/FakeMonetizationService.h"
#include "tests/game/UI/GameFlowFixture.h"

#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Tutorial/ThrowHint.h"
#include "game/Tutorial/TutorialData.h"
#include "game/Tutorial/TutorialManager.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedPointerSource.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {
namespace {

class TutorialTest : public GameFlowFixture {
protected:
    TutorialTest() {
        input = &frame.world.AddSystem(std::make_unique<engine::Input>(frame.time));
        pointer = &input->AddSource(std::make_unique<engine::ScriptedPointerSource>());
        engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "Canvas");
        group = &engine::ui::MakePanel(canvas, "MainMenuGroup", engine::ui::Layout::Fill()).GetGameObject();
        // Hidden from the outset, so a group that turns visible was shown by the manager.
        group->SetActive(false);
        hint = &MakeThrowHint(canvas);
        manager = &scene.CreateObject("Tutorial")
                       .AddComponent<TutorialManager>(engine::Handle<engine::GameObject>(hint),
                                                      engine::Handle<engine::GameObject>(group));
    }

    void Register(engine::di::ScopeBuilder& builder) override { builder.RegisterInstance(saves).As<ISaveSystem>(); }

    void Start(bool completed = false) {
        // The record must exist before Activate, because the manager loads it from there on. A
        // record written this way is not counted as a save, which the test of a completed record
        // depends on.
        if (completed) saves.WriteFile(TutorialData{.completed = true});
        Activate();
        Frame();
    }
    // One frame with the input phase first, as the engine runs it.
    void Frame() {
        // The input phase comes after the clock and before the components, so the manager sees a
        // release in the frame it belongs to. The scheduler runs next, and destroyed objects go
        // last.
        frame.time.Advance(1.0 / 60.0);
        input->BeginFrame();
        frame.world.UpdateComponents();
        frame.scheduler.Tick();
        frame.world.FlushDestroyed();
    }
    // A touch put down in the next frame and lifted in the one after.
    void Release() {
        // The tap is set for the frame after the current count, which the first pass of the loop
        // reaches. The second pass lifts the touch and the third leaves the release behind.
        pointer->Tap(frame.time.FrameCount() + 1, {540, 900});
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Reads the stored file and not the manager's state; the result is dereferenced, so use it
    // where a record has been written.
    bool Saved() { return saves.ReadFile<TutorialData>()->completed; }

    testing::FakeSaveSystem saves;
    engine::Input* input = nullptr;
    engine::ScriptedPointerSource* pointer = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* hint = nullptr;
    TutorialManager* manager = nullptr;
    EventCounter<FTUEEvent> ftue{events};
};

TEST_F(TutorialTest, TheFirstMatchShowsTheHintUntilTheFirstReleaseThenItIsSavedAndSentOnce) {
    Start();
    Change(GameStateType::MainMenu);
    EXPECT_FALSE(group->ActiveSelf()) << "held back until the tutorial is completed";
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_TRUE(manager->IsTutorialActive());

    Release();
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(manager->IsTutorialActive());
    EXPECT_TRUE(manager->IsCompleted());
    EXPECT_TRUE(Saved());
    ASSERT_EQ(ftue.count, 1);
    EXPECT_EQ(ftue.last.tutorialNumber, 1);
    EXPECT_EQ(ftue.last.tutorialName, "throw_ball");
    EXPECT_EQ(ftue.last.stepNumber, 1);
    EXPECT_EQ(ftue.last.stepName, "hand_tutorial");
    // Second release in the same match: the tutorial is completed by now, so nothing is sent
    // again.
    Release();
    EXPECT_EQ(ftue.count, 1);

    // The group waits for an entry to the main menu; neither the release nor the level end shows
    // it.
    Change(GameStateType::LevelEnd);
    EXPECT_FALSE(group->ActiveSelf());
    Change(GameStateType::MainMenu);
    EXPECT_TRUE(group->ActiveSelf()) << "shown at the next menu entry";
    Change(GameStateType::Gameplay);
    EXPECT_FALSE(hint->ActiveSelf()) << "a later match shows nothing";
    Release();
    EXPECT_EQ(ftue.count, 1);
}

TEST_F(TutorialTest, ReleasesOutsideAMatchDoNotCountAndTheNextMatchShowsTheHintAgain) {
    Start();
    Change(GameStateType::MainMenu);
    Release();
    EXPECT_FALSE(manager->IsTutorialActive());
    Change(GameStateType::Gameplay);
    Frame();
    EXPECT_TRUE(hint->ActiveSelf());

    // Left before any release in it.
    Change(GameStateType::LevelEnd);
    // The match is over, so this release must leave the tutorial uncompleted, just as the one in
    // the menu did.
    Release();
    EXPECT_FALSE(manager->IsCompleted());
    EXPECT_EQ(ftue.count, 0);
    Change(GameStateType::MainMenu);
    EXPECT_FALSE(group->ActiveSelf());
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(hint->ActiveSelf());
    Release();
    EXPECT_TRUE(manager->IsCompleted());
    EXPECT_EQ(ftue.count, 1);
}

TEST_F(TutorialTest, ACompletedRecordShowsTheGroupAtOnceAndNoMatchShowsTheHint) {
    Start(true);
    // Read before any state change: the loaded record alone shows the group.
    EXPECT_TRUE(group->ActiveSelf());
    Change(GameStateType::MainMenu);
    EXPECT_TRUE(group->ActiveSelf());
    Change(GameStateType::Gameplay);
    EXPECT_FALSE(hint->ActiveSelf());
    Release();
    EXPECT_EQ(ftue.count, 0);
    // The completed record is read and not written back.
    EXPECT_EQ(saves.SaveCount<TutorialData>(), 0);
}

// A first menu entry before the record has loaded keeps the group hidden as built.
TEST_F(TutorialTest, AMenuEntryBeforeTheLoadLeavesTheGroupHidden) {
    saves.HoldLoads();
    Start();
    Change(GameStateType::MainMenu);
    // The menu entry happened while the load was pending. The record that now arrives is not
    // completed, so the group stays hidden, and the next match must still show the hint.
    saves.ReleaseLoads();
    Frame();
    EXPECT_FALSE(group->ActiveSelf());
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(hint->ActiveSelf());
}

}  // namespace
}  // namespace game::test

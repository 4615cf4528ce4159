// The level end's steps as the game builds them: the two sequences, the multiplier with its
// claim and no-thanks buttons, the lost and rematch buttons, the transfer and the world bar.
#include "tests/game/LeagueSystem/UI/LeagueViewsFixture.h"
#include "tests/game/Monetization/FakeMonetizationService.h"

#include "game/Data/LevelProgressionData.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Scenes/LevelEndScreens.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/SharedTypes/CurrencyDataSO.h"
#include "game/UI/LevelEndCommands/NextWorldUIEnabler.h"
#include "game/UI/LevelEndCommands/RankingPanelAnimationTrigger.h"
#include "game/UI/NextWorldUIManager.h"
#include "game/UI/TicketMultiplierHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

namespace names = level_end;

class LevelEndStepsTest : public LeagueViewsFixture {
protected:
    LevelEndStepsTest() {
        pointer = &tw.world.AddSystem(std::make_unique<engine::UiSystem>());
        queries.RegisterHandlerRef<&LevelEndStepsTest::AnswerProgression>(*this);
        _credits = events.Subscribe<CurrencyAddedEvent, &LevelEndStepsTest::OnCredit>(*this);
    }
    ~LevelEndStepsTest() override { queries.UnregisterHandlerRef<&LevelEndStepsTest::AnswerProgression>(*this); }

    LevelProgressionData* AnswerProgression(const Get&) { return &progression; }
    void OnCredit(const CurrencyAddedArgs& args) { credits.push_back(args.Cost.Cost); }

    // The first scene, then the user-interface scene with the level end's steps.
    void LaunchWithSteps() {
        Launch();
        engine::Scene& scene = tw.world.CreateScene("UIScene");
        ui = std::make_unique<UiScenePanels>(BuildUiScene(scene));
        BuildLevelEndScreens(scene, *ui, BuildLeagueViews(scene, *ui, content), currency);
        engine::di::ScopeBuilder builder("UIScene");
        builder.RegisterInstance(flow);
        builder.RegisterInstance(tickets);
        builder.RegisterInstance(*rankSystem);
        builder.RegisterInstance(front).As<IMonetizationService>();
        tw.world.ActivateScene(scene, builder.Build(firstScene->GetScope()));
        uiScene = &scene;
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        Frame();
    }

    // As the referee ends a level: the state, then the event with the level's tickets.
    void EndLevel(LevelEndStatus status, int32_t ticketAmount = 40) {
        flow.Fsm().ChangeState(GameStateType::Gameplay);
        flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = status;
        flow.Fsm().ChangeState(GameStateType::LevelEnd);
        events.Publish<LevelEndInitEvent>({status, 1});
        Only<LevelEndTicketDataManager>().SetTicketAmount(ticketAmount);
    }

    bool Shown(std::string_view widget) const { return Widget(widget).ActiveInHierarchy(); }
    engine::Button& ButtonOf(std::string_view widget) const { return *Widget(widget).GetComponent<engine::Button>(); }
    bool CanPress(std::string_view widget) const { return Shown(widget) && ButtonOf(widget).CanAct(); }
    void Tap(std::string_view widget) {
        const glm::vec2 at = Widget(widget).GetComponent<engine::RectTransform>()->ScreenRect().Center();
        pointer->ProcessPointer(engine::PointerSample{at, true, true, false});
        pointer->ProcessPointer(engine::PointerSample{at, false, false, true});
    }
    int32_t Amount() const { return Only<LevelEndTicketDataManager>().TicketAmount(); }
    TicketMultiplierHandler& Multiplier() const { return Only<TicketMultiplierHandler>(); }

    // A normal level end up to its multiplier: the start delay, the lose panel answered after a
    // loss, the ranking animation's 2 s.
    void ReachTheMultiplier(LevelEndStatus status = LevelEndStatus::Win) {
        EndLevel(status);
        Frames(0.6);
        if (status == LevelEndStatus::Lose) {
            ASSERT_TRUE(CanPress(names::LOST_BUTTON));
            Tap(names::LOST_BUTTON);
            Frame();
        }
        Frames(2.1);
        ASSERT_TRUE(CanPress(names::CLAIM_BUTTON));
        ASSERT_TRUE(Multiplier().IsSwinging());
    }
    // The arrow stopped by hand where the test wants it, then the claim.
    void ClaimAt(float degrees) {
        Multiplier().ExecuteArrowAnimation();
        Multiplier().OnDisable();  // stops the swing
        Widget("Arrow").GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        Tap(names::CLAIM_BUTTON);
    }

    void Reward() { events.Publish<RewardedAdReceivedRewardEvent>({"unit", {}}); }
    void Hidden() { events.Publish<RewardedAdHiddenEvent>({"unit"}); }
    void DisplayFailed() { events.Publish<RewardedAdFailedToDisplayEvent>({"unit", {}}); }

    engine::UiSystem* pointer = nullptr;
    CurrencyDataSO currency{"1", "Ticket", 100};
    FakeFront front;
    LevelProgressionData progression;
    std::vector<int32_t> credits;

private:
    engine::Subscription _credits;
};

TEST_F(LevelEndStepsTest, TheArrowsTableIsAsymmetricAtItsBounds) {
    LaunchWithSteps();
    struct Case {
        float degrees;
        int32_t multiplier;
    };
    const Case cases[] = {
        {42.0f, 2},   {42.01f, 1}, {36.0f, 2},  {31.0f, 2},  {30.99f, 3}, {18.5f, 3},   {18.49f, 4}, {6.01f, 4},
        {6.0f, 5},    {0.0f, 5},   {-6.0f, 5},  {-6.01f, 4}, {-18.5f, 4}, {-18.51f, 3}, {-31.0f, 3}, {-31.01f, 2},
        {-41.99f, 2}, {-42.0f, 1}, {-90.0f, 1}, {90.0f, 1},  {318.0f, 1}, {328.0f, 2},  {354.0f, 5}, {180.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Widget("Arrow").GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        EXPECT_EQ(Multiplier().GetTicketMultiplier(), c.multiplier);
    }
}

TEST_F(LevelEndStepsTest, TheArrowSwingsBetweenItsBoundsEachWayInOneSecond) {
    LaunchWithSteps();
    Multiplier().ExecuteArrowAnimation();
    auto angle = [this] {
        float a = Widget("Arrow").GetTransform().LocalEulerAngles().z;
        return a > 180.0f ? a - 360.0f : a;
    };
    EXPECT_NEAR(angle(), 42.0f, 1e-3f);
    tweens->Tick(0.5f);
    EXPECT_NEAR(angle(), 0.0f, 0.5f);  // half way of an eased leg is its middle
    tweens->Tick(0.5f);
    EXPECT_NEAR(angle(), -42.0f, 1e-3f);
    tweens->Tick(1.0f);
    EXPECT_NEAR(angle(), 42.0f, 1e-3f);
}

// A claim stops the arrow and asks for "level_end"/"ticket_multiplier"; the reward multiplies by
// the arrow's sector once; the close completes the step, and the transfer pays the product.
TEST_F(LevelEndStepsTest, AClaimThatIsRewardedPaysTheTicketsTimesTheArrowsMultiplier) {
    LaunchWithSteps();
    ReachTheMultiplier();
    ClaimAt(-31.0f);
    ASSERT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(front.asked[0].Context, "level_end");
    EXPECT_EQ(front.asked[0].Reward, "ticket_multiplier");
    EXPECT_FALSE(ButtonOf(names::CLAIM_BUTTON).IsInteractable());
    EXPECT_FALSE(ButtonOf(names::NO_THANKS_BUTTON).IsInteractable());

    Reward();
    EXPECT_EQ(Amount(), 120);
    EXPECT_EQ(Multiplier().CurrentTicketMultiplier(), 3);
    Reward();  // another feature's advertisement pays nothing here
    EXPECT_EQ(Amount(), 120);
    Frame();
    EXPECT_TRUE(credits.empty()) << "the step waits for the close";

    Hidden();
    Frame();
    EXPECT_EQ(credits, std::vector<int32_t>{120});
    Reward();  // a reward after the close
    EXPECT_EQ(Amount(), 120);
}

// Every outcome but a reward leaves the amount; the step completes at the close, at the display
// failure, or at once when no advertisement is ready; the buttons stay non-interactable.
TEST_F(LevelEndStepsTest, AClaimWithoutARewardPaysTheTicketsAsTheyWere) {
    enum class Outcome { CloseWithoutReward, DisplayFailure, NotReady };
    for (Outcome outcome : {Outcome::CloseWithoutReward, Outcome::DisplayFailure, Outcome::NotReady}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        credits.clear();
        if (!uiScene) LaunchWithSteps();
        flow.Fsm().ChangeState(GameStateType::MainMenu);
        front.ready = outcome != Outcome::NotReady;
        ReachTheMultiplier();
        ClaimAt(0.0f);
        Frame();
        if (outcome == Outcome::CloseWithoutReward) Hidden();
        if (outcome == Outcome::DisplayFailure) DisplayFailed();
        Frame();
        EXPECT_EQ(credits, std::vector<int32_t>{40});
        EXPECT_EQ(Amount(), 40);
        EXPECT_FALSE(ButtonOf(names::NO_THANKS_BUTTON).IsInteractable());
        EXPECT_FALSE(ButtonOf(names::CLAIM_BUTTON).IsInteractable());
        Reward();
        EXPECT_EQ(Amount(), 40);
    }
}

// No thanks completes the step with the arrow still swinging and the claim closed; the world
// bar and continue follow; the next level end opens both buttons again.
TEST_F(LevelEndStepsTest, NoThanksPaysTheTicketsThenTheWorldBarAndContinueFollow) {
    LaunchWithSteps();
    progression.currentRawBoardIndex = 3;
    ReachTheMultiplier();
    EXPECT_FALSE(Shown("ContinueButton"));
    Tap(names::NO_THANKS_BUTTON);
    EXPECT_FALSE(ButtonOf(names::CLAIM_BUTTON).IsInteractable());
    EXPECT_TRUE(Multiplier().IsSwinging());
    Frame();
    EXPECT_EQ(credits, std::vector<int32_t>{40});
    EXPECT_TRUE(front.asked.empty());
    EXPECT_TRUE(Shown(names::WORLD_BAR));
    EXPECT_FALSE(Shown("ContinueButton"));

    Frames(2.1);
    EXPECT_TRUE(CanPress("ContinueButton"));
    EXPECT_FALSE(Shown(names::CLAIM_BUTTON));
    EXPECT_NEAR(Widget("Fill").GetComponent<engine::Image>()->FillAmount(), 0.6f, 1e-4f);
    Tap("ContinueButton");
    EXPECT_EQ(flow.Fsm().CurrentState(), GameStateType::MainMenu);

    ReachTheMultiplier();
    EXPECT_TRUE(CanPress(names::NO_THANKS_BUTTON));
    EXPECT_FALSE(Shown("ContinueButton"));
    EXPECT_FALSE(Shown(names::WORLD_BAR));
}

TEST_F(LevelEndStepsTest, TheWorldBarShowsTheFifthsOfTheCurrentWorld) {
    LaunchWithSteps();
    auto& bar = Only<NextWorldUIManager>();
    struct Case {
        int32_t index;
        float fill;
        bool unlocked;
    };
    for (const Case& c : {Case{3, 0.6f, false}, Case{5, 1.0f, true}, Case{6, 0.2f, false}, Case{0, 0.0f, false},
                          Case{10, 1.0f, true}}) {
        SCOPED_TRACE(c.index);
        bar.ResetUI();
        progression.currentRawBoardIndex = c.index;
        bar.UpdateNextWorldUI();
        Frames(0.4);
        EXPECT_EQ(Widget("Fill").GetComponent<engine::Image>()->FillAmount(), 0.0f) << "it starts after 0.5 s";
        Frames(1.2);
        EXPECT_NEAR(Widget("Fill").GetComponent<engine::Image>()->FillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(Widget("Unlocked").ActiveSelf(), c.unlocked);
    }
}

// After a loss the place panel waits for the lost button; the rematch's advertisement
// ("level_failed"/"retry") pays a new search at once, a close without a reward changes nothing.
TEST_F(LevelEndStepsTest, TheRematchRewardStartsANewSearchAndTheLostButtonGoesOn) {
    LaunchWithSteps();
    EndLevel(LevelEndStatus::Lose);
    Frames(0.6);
    EXPECT_TRUE(Shown("LosePanel"));
    Frames(3.0);
    EXPECT_TRUE(Shown("LosePanel")) << "the place panel waits for its button";

    Tap(names::REMATCH_BUTTON);
    ASSERT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(front.asked[0].Context, "level_failed");
    EXPECT_EQ(front.asked[0].Reward, "retry");
    Hidden();
    EXPECT_EQ(flow.Fsm().CurrentState(), GameStateType::LevelEnd);
    Reward();  // after its close: not the rematch's
    EXPECT_EQ(flow.Fsm().CurrentState(), GameStateType::LevelEnd);

    front.ready = false;
    Tap(names::REMATCH_BUTTON);
    EXPECT_EQ(flow.Fsm().CurrentState(), GameStateType::LevelEnd);

    front.ready = true;
    std::vector<GameStateType> entered;
    auto onChange = [&entered](GameStateType, GameStateType next) { entered.push_back(next); };
    engine::Subscription watch = flow.Fsm().OnStateChanged.Subscribe(
        engine::Delegate<void(GameStateType, GameStateType)>::Bind(onChange));
    Tap(names::REMATCH_BUTTON);
    Reward();
    EXPECT_EQ(entered, (std::vector<GameStateType>{GameStateType::MainMenu, GameStateType::SearchPlayer}));
    Hidden();
    EXPECT_TRUE(credits.empty()) << "a rematch leaves before the transfer";

    EndLevel(LevelEndStatus::Lose);
    Frames(0.6);
    Tap(names::LOST_BUTTON);
    EXPECT_FALSE(Shown("LosePanel"));
    Frames(2.1);
    EXPECT_TRUE(CanPress(names::CLAIM_BUTTON));
}

// While game time stands still (an advertisement on screen) the 2 s timers do not advance.
TEST_F(LevelEndStepsTest, TheStepTimersCountGameTime) {
    LaunchWithSteps();
    EndLevel(LevelEndStatus::Win);
    Frames(0.6);
    auto& animation = Only<RankingPanelAnimationTrigger>();
    ASSERT_TRUE(animation.IsWaitingToComplete());
    tw.time.SetTimeScale(0.0f);
    Frames(5.0);
    EXPECT_TRUE(animation.IsWaitingToComplete());
    EXPECT_FALSE(Shown(names::CLAIM_BUTTON));
    tw.time.SetTimeScale(1.0f);
    Frames(2.1);
    EXPECT_FALSE(animation.IsWaitingToComplete());
    EXPECT_TRUE(Shown(names::CLAIM_BUTTON));
}

// After a bonus board: the collected amount, collect, the transfer, continue in collect's place;
// no ranking. The next normal level end clears the bonus panel.
TEST_F(LevelEndStepsTest, ABonusBoardPlaysTheShortSequence) {
    LaunchWithSteps();
    isBonusBoard = true;
    EndLevel(LevelEndStatus::Win, 350);
    Frames(0.6);
    EXPECT_TRUE(Shown("BonusEndPanel"));
    EXPECT_FALSE(Shown("RankingPanel"));
    EXPECT_FALSE(Shown(names::CLAIM_BUTTON));
    EXPECT_EQ(Record().PlayerScore, 0) << "a bonus board leaves the league";
    Tap(names::COLLECT_BUTTON);
    Frame();
    EXPECT_EQ(credits, std::vector<int32_t>{350});
    EXPECT_TRUE(Shown("BonusEndPanel")) << "the amount stays until the next level end";
    EXPECT_FALSE(Shown(names::COLLECT_BUTTON));
    EXPECT_TRUE(CanPress("ContinueButton"));

    isBonusBoard = false;
    Tap("ContinueButton");
    EndLevel(LevelEndStatus::Win);
    Frames(0.6);
    EXPECT_FALSE(Shown("BonusEndPanel"));
    EXPECT_TRUE(Shown("RankingPanel"));
    EXPECT_FALSE(Shown("ContinueButton"));
}

}  // namespace
}  // namespace game::test

/*
 * Runs the opponent search in simulated frames and checks its timing: the opponents appear at 0.75
 * s and 1.5 s, and Gameplay is entered at 3 s. A probe hooked to Gameplay's OnEnter counts entries
 * and notes the frame, while the tests read the panel, fill bar and labels directly. Further cases
 * cover the player's name, the key that logs the state, and a search that cannot make opponents.
 */
#include "MatchFlowFixture.h"

#include "game/Event/InGame/LeagueEvents.h"
#include "game/Matchmaking/MatchmakingFiller.h"

#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game::test {
namespace {

// Counts the entries into Gameplay and notes the frame of the first.
struct GameplayProbe {
    // Later entries raise the count but leave firstFrame alone, so a repeated entry shows up
    // without hiding when the first one came.
    void OnEnter() {
        if (++entries == 1) firstFrame = frame;
    }
    int entries = 0;
    int frame = 0;
    int firstFrame = -1;
};

class SearchScreenTest : public MatchFlowFixture {
protected:
    void SetUp() override {
        // The callback is bound to the `probe` member itself, so a test may reset it by assignment
        // and the binding still holds. Hooking it before Activate means that no entry can be
        // missed.
        flow.Fsm().GetState(GameStateType::Gameplay)->OnEnter.Add(StateCallback::Bind<&GameplayProbe::OnEnter>(probe));
        Activate();
        Change(GameStateType::MainMenu);
    }
    void StepFrames(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so an entry during the step sees the number of its own
            // frame, counted from 1.
            ++probe.frame;
            Step(dt);
        }
    }

    GameplayProbe probe;
};

struct FrameCase {
    const char* name;
    double dt;
};

class SearchDuration : public SearchScreenTest, public ::testing::WithParamInterface<FrameCase> {};

// Game time summed frame by frame must reach the 3 s on the frame where it first does, not one later.
TEST_P(SearchDuration, EntersGameplayOnceOnTheFirstFrameWhereThreeSecondsHavePassed) {
    const double dt = GetParam().dt;
    // The time step is narrowed to float first, as a float step differs slightly from the double:
    // 0.1 becomes a little more, 3 divided by it is just under 30, and ceil gives 30. Likewise
    // 0.25 gives 12 and 1/60 gives 180. The small subtraction keeps a quotient that lands a hair
    // above a whole number from costing an extra frame.
    const int expectedFrame = static_cast<int>(std::ceil(3.0 / static_cast<double>(static_cast<float>(dt)) - 1e-9));

    // The second round runs on the same screen, so time or fill left over from the first would
    // bring Gameplay too early.
    for (int round = 0; round < 2; ++round) {
        probe = GameplayProbe{};
        Change(GameStateType::SearchPlayer);
        EXPECT_TRUE(search.panel.ActiveSelf());
        // One frame short of the end. With the coarsest step that is 2.75 of 3 s, a fill of about
        // 0.917, so the lower bound of 0.9 suits all three cases.
        StepFrames(expectedFrame - 1, dt);
        EXPECT_EQ(Current(), GameStateType::SearchPlayer);
        EXPECT_LT(search.fillBar.FillAmount(), 1.0f);
        EXPECT_GT(search.fillBar.FillAmount(), 0.9f);

        StepFrames(1, dt);
        EXPECT_EQ(Current(), GameStateType::Gameplay);
        EXPECT_EQ(probe.firstFrame, expectedFrame);
        EXPECT_FALSE(search.panel.ActiveSelf());
        // Another full search time passes in Gameplay, to show that the finished search does not
        // fire again.
        StepFrames(expectedFrame, dt);
        EXPECT_EQ(probe.entries, 1);

        // The next match's search starts afresh (as after a continue or a rematch).
        Change(GameStateType::LevelEnd);
        Change(GameStateType::MainMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SearchDuration,
                         ::testing::Values(FrameCase{"Quarter", 0.25}, FrameCase{"Tenth", 0.1},
                                           FrameCase{"Sixtieth", 1.0 / 60.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchScreenTest, OpponentsAppearAtThreeQuartersAndOneAndAHalfSeconds) {
    Change(GameStateType::SearchPlayer);
    EXPECT_FALSE(LabelShown(0));
    EXPECT_FALSE(LabelShown(1));

    // Two frames make 0.5 s, still too early; the third reaches 0.75 s.
    StepFrames(2, 0.25);
    EXPECT_TRUE(Opponents().empty());
    StepFrames(1, 0.25);
    ASSERT_EQ(Opponents().size(), 1u);
    AI& first = *Opponents()[0];
    EXPECT_FALSE(first.CompetitorName.empty());
    EXPECT_TRUE(LabelShown(0));
    EXPECT_EQ(search.opponentNames[0]->GetText(), first.CompetitorName);
    EXPECT_FALSE(LabelShown(1));
    EXPECT_EQ(first.GetTransform().Position(), SEARCH_POSITIONS[0]);

    // Frames four and five end at 1.25 s with one opponent; the sixth reaches 1.5 s and brings the
    // second.
    StepFrames(2, 0.25);
    EXPECT_EQ(Opponents().size(), 1u);
    StepFrames(1, 0.25);
    ASSERT_EQ(Opponents().size(), 2u);
    AI& second = *Opponents()[1];
    EXPECT_TRUE(LabelShown(1));
    EXPECT_EQ(search.opponentNames[1]->GetText(), second.CompetitorName);
    EXPECT_EQ(second.GetTransform().Position(), SEARCH_POSITIONS[1]);
    // The flag is used as an index, so it must lie within the league's flag list.
    EXPECT_GE(second.flag, 0);
    EXPECT_LT(second.flag, static_cast<int32_t>(leagueAssets.flags.flags.size()));

    // Exactly two, and the labels go with the panel at the search's end.
    StepFrames(6, 0.25);
    EXPECT_EQ(Current(), GameStateType::Gameplay);
    EXPECT_EQ(Opponents().size(), 2u);
    EXPECT_FALSE(LabelShown(0));
}

TEST_F(SearchScreenTest, PlayerNameReachesTheLabelWhileThePanelIsHidden) {
    // SetUp stops at the main menu, so the name arrives before any search has opened the panel.
    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "Robin"});
    EXPECT_EQ(search.playerName.GetText(), "Robin");
}

TEST_F(SearchScreenTest, SpaceKeyLogsTheCurrentState) {
    auto& input = frame.world.AddSystem(std::make_unique<engine::Input>(frame.time));
    auto& keys = input.AddSource(std::make_unique<engine::ManualInputSource>());
    Change(GameStateType::SearchPlayer);
    // Capture starts after the state change, so only what the key press causes is counted.
    engine::LogCapture log;
    keys.PushKeyDown(engine::Key::Space);
    // The key is pushed before the input frame begins and the scene steps after it, so the press
    // belongs to the frame that the step sees.
    input.BeginFrame();
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Current State: SearchPlayer"), 1u);
}

class SearchWithoutOpponentTemplates : public MatchFlowFixture {
protected:
    SearchWithoutOpponentTemplates() : MatchFlowFixture(0) {}
};

TEST_F(SearchWithoutOpponentTemplates, StillEntersGameplayAfterThreeSeconds) {
    engine::LogCapture log;
    Activate();
    Change(GameStateType::MainMenu);
    Change(GameStateType::SearchPlayer);
    for (int i = 0; i < 11; ++i) Step(0.25);
    EXPECT_EQ(Current(), GameStateType::SearchPlayer);
    Step(0.25);
    EXPECT_EQ(Current(), GameStateType::Gameplay);
    EXPECT_TRUE(Opponents().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Opponent 0 could not be made"));
    EXPECT_FALSE(LabelShown(0));
}

}  // namespace
}  // namespace game::test

/*
 * Plays level ends through the league's views and checks the league record and the panels shown. A
 * level end only announces its result; the record changes a frame later, or on leaving the state
 * if that comes first. Each test therefore launches the views, enters the main menu, ends a level,
 * and then either runs a frame or leaves at once.
 */
#include "tests/game/LeagueSystem/UI/LeagueViewsFixture.h"

#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/States/GameStates/LevelEndState.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class LevelEndPanelSequenceTest : public LeagueViewsFixture {
protected:
    // Runs no frame itself, so callers can look at the moment before the result is counted. The
    // status is written before LevelEnd is entered, and the event follows the entry.
    void EndLevel(LevelEndStatus status) {
        flow.Fsm().ChangeState(GameStateType::Gameplay);
        flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = status;
        flow.Fsm().ChangeState(GameStateType::LevelEnd);
        events.Publish<LevelEndInitEvent>({status, 1});
    }
    bool Shown(std::string_view widget) { return Widget(widget).ActiveInHierarchy(); }
};

TEST_F(LevelEndPanelSequenceTest, ANormalLevelEndEntersTheResultAFrameLaterAndShowsThePanels) {
    LaunchWithViews();
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    EndLevel(LevelEndStatus::Win);
    EXPECT_EQ(Record().PlayerScore, 0);
    EXPECT_FALSE(Shown("RankingPanel"));

    updates.clear();
    Frame();
    EXPECT_EQ(Record().PlayerScore, 20);
    // This panel is shown after a win too, whatever its name says.
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_TRUE(Shown("RankingPanel"));
    EXPECT_FALSE(Shown("BonusEndPanel"));
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), (Update{true, false}));

    // The next level end starts from hidden panels.
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    EndLevel(LevelEndStatus::Lose);
    // Asks for the panel's own flag, since Shown would also be false if just a parent were hidden.
    EXPECT_FALSE(Widget("RankingPanel").ActiveSelf());
    Frame();
    EXPECT_EQ(Record().PlayerScore, 0);
}

TEST_F(LevelEndPanelSequenceTest, LeavingTheLevelEndCarriesOutAFlaggedPromotion) {
    LaunchWithViews();
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    // A win adds 20, so 80 becomes 100 and the promotion is flagged; it is carried out only on
    // leaving the level end.
    Record().PlayerScore = 80;
    EndLevel(LevelEndStatus::Win);
    Frame();
    ASSERT_TRUE(Record().ReadyForLeagueUpgrade);
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    EXPECT_EQ(Record().CurrentLeague, 1);
    EXPECT_EQ(Record().RankItems.size(), 17u);
    EXPECT_FALSE(Record().ReadyForLeagueUpgrade);
}

TEST_F(LevelEndPanelSequenceTest, ALevelEndLeftInItsOwnFrameStillCountsItsResult) {
    LaunchWithViews();
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    EndLevel(LevelEndStatus::Win);
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    // Leaving counted the result without a frame. The frame below must not count it again, which
    // would give 40.
    EXPECT_EQ(Record().PlayerScore, 20);
    Frame();
    EXPECT_EQ(Record().PlayerScore, 20) << "counted once";
}

TEST_F(LevelEndPanelSequenceTest, ABonusBoardShowsTheCollectedAmountAndLeavesTheLeague) {
    LaunchWithViews();
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    isBonusBoard = true;
    EndLevel(LevelEndStatus::Win);
    Frame();
    EXPECT_TRUE(Shown("BonusEndPanel"));
    EXPECT_FALSE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("RankingPanel"));
    EXPECT_EQ(Record().PlayerScore, 0);
}

}  // namespace
}  // namespace game::test

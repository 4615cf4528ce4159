/*
 * Plays a match through the fixture and reads the score widgets back. A test calls StartMatch,
 * feeds results with Score, and then compares rows, where a row becomes a pair of lit cells and
 * total so that one check covers both. The multiplayer board has three rows, and a separate single
 * row repeats the player's results. Game state changes decide which board is visible and reset the
 * cells. The feedback tests run on the same fixture and step frames by hand, so that fades and
 * timeouts come at known times.
 */
#include "MatchUiFixture.h"

#include "game/Theme/Theme.h"
#include "game/UI/PlayerScoreFeedbackUIManager.h"
#include "game/UI/ScoreUIHorizontalGrid.h"
#include "game/UI/ScoreUIManager.h"
#include "game/UI/ScoreUIVerticalGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

class ScoreBoardTest : public MatchUiFixture {
protected:
    // The index must name an existing row, since the pointer is dereferenced at once. The tests
    // use 0 to 2.
    ScoreUIHorizontalGrid& Row(size_t index) { return *panels.scoreRows.Row(index); }

    // Lit cells and the total as shown.
    static std::pair<size_t, std::string> Shown(const ScoreUIHorizontalGrid& row) {
        return {row.LitCellCount(), row.TotalText()};
    }

    static bool Visible(const engine::GameObject& object) { return object.ActiveInHierarchy(); }
};

// The player holds the middle row, between the two rivals. Names go from competitor to row, while
// colours go the other way and end up on the competitor.
TEST_F(ScoreBoardTest, RowsTakeTheirCompetitorsWhoTakeTheRowsColours) {
    StartMatch();
    EXPECT_EQ(Row(0).EntityName(), ais[0]->EntityName());
    EXPECT_EQ(Row(1).EntityName(), player->EntityName());
    EXPECT_EQ(Row(2).EntityName(), ais[1]->EntityName());
    EXPECT_EQ(panels.singleScoreRow.EntityName(), player->EntityName());
    EXPECT_EQ(ais[0]->color, theme::COMPETITOR_FIRST_RIVAL);
    EXPECT_EQ(player->color, theme::COMPETITOR_PLAYER);
    EXPECT_EQ(ais[1]->color, theme::COMPETITOR_SECOND_RIVAL);
    EXPECT_TRUE(Visible(panels.multiplePlayerScoreUI));
    EXPECT_FALSE(Visible(panels.singlePlayerScoreUI));
}

TEST_F(ScoreBoardTest, EachResultLightsTheNextCellOfItsRowWithTheRefereesSum) {
    StartMatch();
    Score(*ais[0], 30);
    Score(*player, 50);
    Score(*ais[1], 20);
    Score(*player, 0);  // a miss lights a cell and keeps the total
    EXPECT_EQ(Shown(Row(0)), (std::pair<size_t, std::string>{1, "30"}));
    EXPECT_EQ(Shown(Row(1)), (std::pair<size_t, std::string>{2, "50"}));
    EXPECT_EQ(Shown(Row(2)), (std::pair<size_t, std::string>{1, "20"}));
    // The player's results fill the single row too, even while it is hidden.
    EXPECT_EQ(Shown(panels.singleScoreRow), (std::pair<size_t, std::string>{2, "50"}));

    // Three more balls take the player from two cells to five, and from 50 to 50 + 3 * 10 = 80.
    for (int ball = 0; ball < 3; ++ball) Score(*player, 10);
    EXPECT_EQ(Shown(Row(1)), (std::pair<size_t, std::string>{5, "80"}));
}

TEST_F(ScoreBoardTest, ATieBreakUnlightsTheLastCellOfTheTiedLeadersUntilTheirExtraBall) {
    StartMatch();
    for (int ball = 0; ball < 5; ++ball) {
        Score(*ais[0], 20);
        Score(*player, 20);
        Score(*ais[1], 10);
    }
    // The event names the two leaders, who both stand at 5 * 20 = 100. The third row, at 50, is
    // not named and keeps its five cells. Only cells go dark; the totals stay.
    events.Publish<TieBreakStartEvent>({{player, ais[0]}, 1});
    EXPECT_EQ(Shown(Row(0)), (std::pair<size_t, std::string>{4, "100"}));
    EXPECT_EQ(Shown(Row(1)), (std::pair<size_t, std::string>{4, "100"}));
    EXPECT_EQ(Shown(Row(2)), (std::pair<size_t, std::string>{5, "50"}));
    // The single row keeps all five cells although the player is among the tied.
    EXPECT_EQ(panels.singleScoreRow.LitCellCount(), 5u);

    // The extra ball lights the fifth cell again and adds up to 100 + 30 = 130. The other leader
    // has not thrown yet and stays at four.
    Score(*player, 30);
    EXPECT_EQ(Shown(Row(1)), (std::pair<size_t, std::string>{5, "130"}));
    EXPECT_EQ(Row(0).LitCellCount(), 4u);
}

TEST_F(ScoreBoardTest, ABonusBoardShowsOnlyTheSingleRowAndAnEntryClearsTheCells) {
    StartMatch();
    Score(*player, 40);
    Score(*ais[0], 10);
    Change(GameStateType::LevelEnd);

    // The flag is set before Gameplay is entered, because the entry picks the board to show.
    // LevelEnd in between makes this a new entry, and that is what clears the cells.
    board.isBonusBoard = true;
    Change(GameStateType::Gameplay);
    EXPECT_TRUE(Visible(panels.singlePlayerScoreUI));
    EXPECT_FALSE(Visible(panels.multiplePlayerScoreUI));
    // The hidden rows are checked too: the reset covers all four, whichever board is visible.
    for (const ScoreUIHorizontalGrid* row : {&Row(0), &Row(1), &Row(2), &panels.singleScoreRow})
        EXPECT_EQ(Shown(*row), (std::pair<size_t, std::string>{0, "0"}));
    EXPECT_EQ(Row(1).EntityName(), player->EntityName()) << "names stay";

    // The rows show the referee's sum, so the 40 from the first board must go from there as well
    // for the next total to read 60.
    referee.scores.clear();
    Score(*player, 60);
    EXPECT_EQ(Shown(panels.singleScoreRow), (std::pair<size_t, std::string>{1, "60"}));
    EXPECT_EQ(Shown(Row(1)), (std::pair<size_t, std::string>{1, "60"}));
}

TEST_F(ScoreBoardTest, AResultOfACompetitorWithoutARowChangesNothing) {
    // Takes part in no row: the three rows belong to the fixture's own competitors.
    AI& stranger = scene.CreateObject("Stranger").AddComponent<AI>(AI::TemplateParts{});
    StartMatch();
    stranger.Initialize(referee);
    Score(stranger, 50);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(Row(i)), (std::pair<size_t, std::string>{0, "0"}));
}

using ScoreFeedbackTest = ScoreBoardTest;

TEST_F(ScoreFeedbackTest, OnlyThePlayersScoringBallsShowTextAndPointsThatRiseAndFadeWithinASecond) {
    StartMatch();
    engine::GameObject* text = Widget("ScoreFeedback");
    engine::GameObject* points = Widget("ScorePoints");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(points, nullptr);
    // One frame passes first, so the text is known to stay hidden by itself and not just for want
    // of an update.
    Frame();
    EXPECT_FALSE(text->ActiveSelf());

    // A rival's scoring ball and the player's miss each fail one of the two conditions for
    // feedback.
    Score(*ais[0], 30);
    Score(*player, 0);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_FALSE(points->ActiveSelf());

    Score(*player, 50);
    ASSERT_TRUE(text->ActiveSelf());
    EXPECT_FALSE(text->GetComponent<engine::Text>()->GetText().empty());
    EXPECT_EQ(points->GetComponent<engine::Text>()->GetText(), "50");
    // Keeps the resting position, so that the rise and the later return can be measured against
    // it.
    const glm::vec2 start = text->GetComponent<engine::RectTransform>()->AnchoredPosition();
    Frames(0.5);
    EXPECT_GT(text->GetComponent<engine::RectTransform>()->AnchoredPosition().y, start.y);
    EXPECT_LT(text->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    // 0.5 + 0.6 = 1.1 s after the ball, just past the second the feedback lasts.
    Frames(0.6);
    EXPECT_FALSE(text->ActiveSelf());
    EXPECT_FALSE(points->ActiveSelf());

    // The next one starts again from where the text rests.
    Score(*player, 10);
    EXPECT_EQ(text->GetComponent<engine::RectTransform>()->AnchoredPosition(), start);
}

TEST_F(ScoreFeedbackTest, TheStrikeIndicatorShowsForTwoSecondsUnlessAnUndoubledBallHidesIt) {
    StartMatch();
    engine::GameObject* strike = Widget("StrikeIndicator");
    ASSERT_NE(strike, nullptr);
    Frame();
    EXPECT_FALSE(strike->ActiveSelf());

    Score(*player, 40, true);
    EXPECT_TRUE(strike->ActiveSelf());
    // 1.9 s is just inside the two seconds; the 0.2 s that follow make 2.1 s and cross the limit.
    Frames(1.9);
    EXPECT_TRUE(strike->ActiveSelf());
    Frames(0.2);
    EXPECT_FALSE(strike->ActiveSelf());

    Score(*player, 40, true);
    // Only 0.5 s of the two seconds have passed, so it is the next ball that hides the indicator
    // and not its timeout.
    Frames(0.5);
    Score(*player, 10, false);
    EXPECT_FALSE(strike->ActiveSelf());
}

}  // namespace
}  // namespace game::test

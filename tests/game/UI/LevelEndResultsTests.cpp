/*
 * Checks what a level end pays and shows. The ticket table is tested by itself first, as a lookup
 * by place and board index. The other tests start a match, write scores to the fake referee and
 * publish the finishing order; the ticket manager and the place panel react to that event, and
 * totals are asked for through a query that the fixture answers from the referee. Scores must
 * therefore be in place before the order is announced.
 */
#include "MatchUiFixture.h"

#include "game/Query/InGame/ScoreQueries.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/UI/BonusEndUIManager.h"
#include "game/UI/LosePanelHorizontalObject.h"
#include "game/UI/LosePanelUIManager.h"
#include "game/UI/WinParticle.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

struct TicketCase {
    int32_t place;
    int32_t levelIndex;
    int32_t tickets;
};

TEST(LevelEndTicketDataContainerSO, PaysByPlaceAndBoardIndexWithTheLastColumnPastTheTable) {
    const LevelEndTicketDataContainerSO table;
    // Places count from 0. A board index below 0 uses the first column, so -4 pays the winner 20,
    // and one past the end uses the last, so 14 pays 160 like 12. A place outside the table, 3 or
    // -1, pays nothing.
    const std::vector<TicketCase> cases{
        {0, 1, 20},  {1, 0, 10},  {2, 0, 5},    {0, 3, 40},  {1, 5, 20},  {2, 8, 20},  {0, 11, 120}, {0, 12, 160},
        {1, 12, 80}, {2, 12, 40}, {0, 14, 160}, {1, 15, 80}, {2, 99, 40}, {0, -4, 20}, {3, 1, 0},    {-1, 1, 0},
    };
    for (const TicketCase& c : cases)
        EXPECT_EQ(table.GetCompetitorTickets(c.place, c.levelIndex), c.tickets) << c.place << " " << c.levelIndex;
}

TEST(LevelEndTicketDataContainerSO, TheClampUsesTheFirstRowsLength) {
    // The first row has three columns, so index 9 becomes 2 and pays 3. Index 2 passes that clamp
    // for the second row too, but the row ends at index 1, so the result is 0 instead of a read
    // past its end.
    const LevelEndTicketDataContainerSO table({{1, 2, 3}, {4, 5}});
    EXPECT_EQ(table.GetCompetitorTickets(0, 9), 3);
    EXPECT_EQ(table.GetCompetitorTickets(1, 2), 0) << "past a shorter row";
}

class LevelEndResultsTest : public MatchUiFixture {
protected:
    LevelEndResultsTest() { queries.RegisterHandler<&LevelEndResultsTest::TotalOf>(*this); }
    // The handler is bound to this object, so it has to go before the object does.
    ~LevelEndResultsTest() override { queries.UnregisterHandler<&LevelEndResultsTest::TotalOf>(*this); }

    GetTotalScoreResponse TotalOf(const GetTotalScoreRequest& request) {
        return {request.Source ? referee.GetTotalScore(*request.Source) : 0};
    }

    // Writes straight to the referee, with no scored event. Each list holds one competitor's
    // single results, which the referee adds up: 50 and 30 make 80.
    void Results(std::vector<int32_t> playerBalls, std::vector<int32_t> first, std::vector<int32_t> second) {
        for (int32_t points : playerBalls) referee.AddScore(*player, points, false);
        for (int32_t points : first) referee.AddScore(*ais[0], points, false);
        for (int32_t points : second) referee.AddScore(*ais[1], points, false);
    }

    void Announce(std::vector<Competitor*> order, int32_t levelIndex) {
        events.Publish<LevelEndCompetitorDataEvent>({std::move(order), levelIndex});
    }

    struct Row {
        std::string name;
        std::string score;
        bool frame;
        std::string tickets;
        bool shown;
        bool operator==(const Row&) const = default;
    };

    // The place counts from 0 but the widget names from 1, so place 0 reads "Place_1". The values
    // are copied, so a row can be kept and compared with a later state.
    Row PlaceRow(size_t place) {
        engine::GameObject* row = Widget("Place_" + std::to_string(place + 1));
        const auto& parts = row->GetComponent<LosePanelHorizontalObject>()->GetParts();
        return {parts.nameText.Get()->GetText(), parts.scoreText.Get()->GetText(),
                parts.playerFrame.Get()->ActiveSelf(), parts.ticketText.Get()->GetText(), row->ActiveSelf()};
    }
};

TEST_F(LevelEndResultsTest, TheTicketsAreThoseOfThePlayersPlaceAtTheBoardIndexAfterTheLevel) {
    StartMatch();
    Announce({player, ais[0], ais[1]}, 1);
    EXPECT_EQ(panels.ticketData.TicketAmount(), 20);
    Announce({ais[0], ais[1], player}, 0);
    EXPECT_EQ(panels.ticketData.TicketAmount(), 5);
    // The player is second, place 1, and index 13 falls back to the last column, which gives 80.
    Announce({ais[1], player, ais[0]}, 13);
    EXPECT_EQ(panels.ticketData.TicketAmount(), 80);
    // An order without the player leaves the last amount.
    Announce({ais[0], ais[1]}, 4);
    EXPECT_EQ(panels.ticketData.TicketAmount(), 80);
}

TEST_F(LevelEndResultsTest, APlacePanelRowPerPlaceWithThePlayersFrame) {
    StartMatch();
    Results({50, 30}, {40, 50, 20}, {10});
    Announce({ais[0], player, ais[1]}, 0);
    EXPECT_EQ(PlaceRow(0), (Row{"Ada", "110", false, "20", true}));
    EXPECT_EQ(PlaceRow(1), (Row{"You", "80", true, "10", true}));
    EXPECT_EQ(PlaceRow(2), (Row{"Bo", "10", false, "5", true}));
    EXPECT_EQ(panels.placePanel.CompetitorsInOrder().size(), 3u);
}

TEST_F(LevelEndResultsTest, APlacePanelWithFewerCompetitorsHidesTheRowsItHasNoOneFor) {
    StartMatch();
    Results({70}, {20}, {});
    // Index 12 is the last column: 160 for the first place and 80 for the second. The third row
    // has no competitor and is hidden.
    Announce({player, ais[0]}, 12);
    EXPECT_EQ(PlaceRow(0), (Row{"You", "70", true, "160", true}));
    EXPECT_EQ(PlaceRow(1), (Row{"Ada", "20", false, "80", true}));
    EXPECT_FALSE(PlaceRow(2).shown);
}

TEST_F(LevelEndResultsTest, ABonusBoardPaysThePlayersTotalAndLeavesThePlacePanel) {
    StartMatch();
    Results({50}, {40}, {30});
    Announce({player, ais[0], ais[1]}, 5);
    const Row before = PlaceRow(0);

    // Without this the 50 from the first board would count as well and the total would be 400, not
    // 90 + 120 + 0 + 60 + 80 = 350.
    referee.scores.clear();
    board.isBonusBoard = true;
    Results({90, 120, 0, 60, 80}, {}, {});
    Announce({player}, 6);
    EXPECT_EQ(panels.ticketData.TicketAmount(), 350);
    EXPECT_EQ(PlaceRow(0), before);
    EXPECT_TRUE(PlaceRow(1).shown);

    panels.bonusEnd.ShowBonusEndUI();
    engine::GameObject* bonusPanel = Widget("BonusEndPanel");
    EXPECT_TRUE(bonusPanel->ActiveSelf());
    EXPECT_EQ(bonusPanel->FindByPath("BonusCard/Amount")->GetComponent<engine::Text>()->GetText(), "350");
    panels.bonusEnd.HideBonusEndUI();
    EXPECT_FALSE(bonusPanel->ActiveSelf());
}

TEST_F(LevelEndResultsTest, OnlyAWonLevelPlaysTheWinParticles) {
    StartMatch();
    auto* confetti = scene.FindComponents<engine::ParticleBurst>().back();
    // Taking the last burst depends on the order in which the scene lists them; the name check
    // stops the test if another one is picked.
    ASSERT_EQ(confetti->GetGameObject().Name(), "WinConfetti");
    // The loss comes first because a burst started by the win could still be playing when the loss
    // is checked.
    events.Publish<LevelEndInitEvent>({LevelEndStatus::Lose, 0});
    EXPECT_FALSE(confetti->IsPlaying());
    events.Publish<LevelEndInitEvent>({LevelEndStatus::Win, 1});
    EXPECT_TRUE(confetti->IsPlaying());
}

}  // namespace
}  // namespace game::test

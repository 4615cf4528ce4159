/*
 * Checks the order in which competitors are announced when a level is lost. Each case writes three
 * totals into the match's referee, publishes LevelEndInitEvent on the match's bus and reads the
 * order from the LevelEndCompetitorDataEvent that answers it. The player and the manager are made
 * inside the callback given to the match, so the match must be built before its bus can be
 * subscribed to and the match started.
 */
#include "tests/game/AI/AIFixture.h"

#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Managers/LosePanelManager.h"
#include "game/Player/Player.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The level end's order of a real match set-up: the player, the two opponents of the lanes and a
// referee whose totals the test sets.
class LosePanelManagerTest : public ::testing::Test {
protected:
    LosePanelManagerTest()
        : match(1, [this](AIFixture& fixture) {
              engine::GameObject& object = fixture.scene.CreateObject("Player");
              player = &object.AddComponent<Player>(engine::Handle<PlayerController>(),
                                                    engine::Handle<PlayerBallInHandProvider>(),
                                                    engine::Handle<PlayerSkinHandler>());
              auto& initializer = object.AddComponent<PlayerInitializer>(
                  engine::Handle<Player>(player), engine::Handle<BallInitializer>(fixture.ballInitializer),
                  engine::Handle<BallSkinHandler>());
              manager = &object.AddComponent<LosePanelManager>(engine::Handle<PlayerInitializer>(&initializer),
                                                               engine::Handle<AIInitializer>(fixture.initializer));
          }) {
        _order = match.events.Subscribe<LevelEndCompetitorDataEvent, &LosePanelManagerTest::OnOrder>(*this);
        match.StartMatch();
    }

    void OnOrder(const LevelEndDataArgs& args) { announced.push_back(args); }

    void Totals(int32_t playerTotal, int32_t first, int32_t second) {
        // Each competitor is entered under its entity name with a single score, so that score is
        // its whole total. The assignment replaces what an earlier call in the same test had set.
        match.referee.scores = {{player->EntityName(), {playerTotal}},
                                {match.Opponent(0).EntityName(), {first}},
                                {match.Opponent(1).EntityName(), {second}}};
    }

    // The announcement must arrive within Publish, because back() needs at least one entry in
    // `announced`. Later calls append, so the newest order is the one returned.
    std::vector<Competitor*> Ordered(int32_t playerTotal, int32_t first, int32_t second) {
        Totals(playerTotal, first, second);
        match.events.Publish<LevelEndInitEvent>({LevelEndStatus::Lose, 0});
        return announced.back().Competitors;
    }

    // Set while the match is built, so declared before it.
    Player* player = nullptr;
    LosePanelManager* manager = nullptr;
    AIFixture match;
    std::vector<LevelEndDataArgs> announced;

private:
    // Declared last and so destroyed first: no announcement can reach OnOrder once `announced` or
    // the match is gone.
    engine::Subscription _order;
};

TEST_F(LosePanelManagerTest, OrdersByTotalHighestFirstWithTheBoardIndex) {
    AI* first = &match.Opponent(0);
    AI* second = &match.Opponent(1);
    EXPECT_EQ(Ordered(30, 80, 60), (std::vector<Competitor*>{first, second, player}));
    EXPECT_EQ(announced.back().LevelIndex, match.boardManager->CurrentBoardIndex());
    EXPECT_EQ(manager->CompetitorsInOrder(), announced.back().Competitors);
    // A second level end in the same match must sort from the new totals: 90, 50, 10 puts the
    // player first and swaps the opponents.
    EXPECT_EQ(Ordered(90, 10, 50), (std::vector<Competitor*>{player, second, first}));
}

TEST_F(LosePanelManagerTest, TiesKeepThePlayerAheadAndTheOpponentsInTheirOrder) {
    AI* first = &match.Opponent(0);
    AI* second = &match.Opponent(1);
    // The opponent with 120 leads, and the player comes before the other opponent although both
    // have 100.
    EXPECT_EQ(Ordered(100, 100, 120), (std::vector<Competitor*>{second, player, first}));
    EXPECT_EQ(Ordered(50, 90, 90), (std::vector<Competitor*>{first, second, player}));
    EXPECT_EQ(Ordered(70, 70, 70), (std::vector<Competitor*>{player, first, second}));
}

}  // namespace
}  // namespace game::test

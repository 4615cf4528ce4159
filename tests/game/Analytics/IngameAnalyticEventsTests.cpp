// What the translator keeps current besides the events: the level and league user properties,
// the end-game flag, the ticket balance and the board.
#include "tests/game/Analytics/LiveServicesFixture.h"

#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/MatchEvents.h"

#include "engine/core/Subscription.h"

namespace game::test {
namespace {

class IngameAnalyticEventsTest : public LiveServicesFixture {};

// The level properties are set before the event's own push, so the event carries them.
TEST_F(IngameAnalyticEventsTest, ALevelEndSetsTheLevelAndLeaguePropertiesThatItsOwnPushCarries) {
    Launch();
    game.progression.currentRawBoardIndex = 5;  // advanced by the board manager after a win
    // Drops the values sent during Launch, so PrimaryProperty can only find those of this level
    // end and otherwise returns "<not sent>".
    primary.properties.clear();
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win, .LevelIndex = 5});
    // The properties count from one and the indexes from zero: board index 5 gives "6", and the
    // stub's league index 1 gives league number "2".
    EXPECT_EQ(PrimaryProperty("current_level_number"), "6");
    EXPECT_EQ(PrimaryProperty("current_world_level"), "1");
    EXPECT_EQ(PrimaryProperty("games_won"), "6");
    EXPECT_EQ(PrimaryProperty("current_league_number"), "2");
    EXPECT_EQ(PrimaryProperty("current_league_name"), "Silver");
}

// The level-end steps that apply the match's league points listen after analytics.
TEST_F(IngameAnalyticEventsTest, TheRankIsThePlaceBeforeTheMatchsPoints) {
    Launch();
    // Stands in for the step that applies the points by moving the player to place 0. It
    // subscribes after Launch and so runs after analytics; the rank must still be the stub's 3,
    // and a 0 would mean the order was reversed.
    struct LeagueStep {
        GameStub* game;
        void Apply(const LevelEndInitArgs&) { game->order = 0; }
    } step{&game};
    const engine::Subscription applied = events.Subscribe<LevelEndInitEvent, &LeagueStep::Apply>(step);
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win, .LevelIndex = 1});
    const auto& [name, properties] = secondary.logged.back();
    ASSERT_EQ(name, "LevelEnd");
    // Also fixes rank as the last property of the event.
    EXPECT_EQ(properties.back(), (std::pair<std::string, SecondaryEventValue>{"rank", 3}));
}

struct EndGameCase {
    int32_t savedIndex;
    bool isEndGame;
};

class EndGameTest : public LiveServicesFixture, public ::testing::WithParamInterface<EndGameCase> {};

TEST_P(EndGameTest, IsTheSavedBoardIndexFrom41On) {
    LevelProgressionData saved;
    saved.currentRawBoardIndex = GetParam().savedIndex;
    // The file is written before Launch, because the flag is first set from the saved record while
    // the services start.
    saves.WriteFile(saved);
    Launch();
    EXPECT_EQ(userProperties->IsEndGame, GetParam().isEndGame);
}

// The two rows sit on either side of the limit: 40 is not yet the end game, 41 is.
INSTANTIATE_TEST_SUITE_P(BoardIndex, EndGameTest, ::testing::Values(EndGameCase{40, false}, EndGameCase{41, true}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.savedIndex); });

TEST_F(IngameAnalyticEventsTest, TheEndGameFlagFollowsTheLiveRecordAtEveryLevelEnd) {
    Launch();
    EXPECT_FALSE(userProperties->IsEndGame);
    auto live = std::make_shared<LevelProgressionData>();
    live->currentRawBoardIndex = 40;
    // The record is saved with index 40 and then raised to 41 without another save. The flag can
    // only turn true if the load returns the same shared object and not a copy made at the time of
    // saving.
    engine::Task<bool> saved = saves.Save(live);
    live->IncrementBoardIndex();
    // Copied into the stub as well, so the queries answered at the level end agree with the saved
    // record.
    game.progression = *live;
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win, .LevelIndex = 41});
    EXPECT_TRUE(userProperties->IsEndGame);
    EXPECT_EQ(PrimaryProperty("is_end_game"), "True") << "the load answers from the cache at once";
}

TEST_F(IngameAnalyticEventsTest, OnlyANonZeroChangeOfTicketsSetsTheBalance) {
    Launch();
    const size_t before = secondary.logged.size();
    // The change of 0 is what decides: NewAmount is 500, yet no event is logged and the balance
    // stays 0.
    events.Publish<CurrencyChangedEvent>({.CurrencyId = "1", .NewAmount = 500, .ChangeAmount = 0});
    EXPECT_EQ(secondary.logged.size(), before) << "a wallet being loaded sends nothing";
    EXPECT_EQ(userProperties->CurrentMoneyBalance, 0);

    // The stub names currency "2" Gem, so the event is logged but the ticket balance is left
    // alone.
    events.Publish<CurrencyChangedEvent>({.CurrencyId = "2", .NewAmount = 9, .ChangeAmount = 4});
    EXPECT_EQ(secondary.logged.back().first, "ResourceChange");
    EXPECT_EQ(userProperties->CurrentMoneyBalance, 0) << "not tickets";

    events.Publish<CurrencyChangedEvent>({.CurrencyId = "1", .NewAmount = 530, .ChangeAmount = 30});
    // The balance takes NewAmount as it is; adding the change of 30 to the stored 0 would give 30.
    EXPECT_EQ(userProperties->CurrentMoneyBalance, 530);
}

TEST_F(IngameAnalyticEventsTest, TheAlternateBoardSwitchSetsTheBoardPropertyAndSendsNothing) {
    Launch();
    const size_t before = secondary.logged.size();
    // IsBought is the opposite of IsEnabled in both events, so the two results show that the
    // property follows IsEnabled alone.
    events.Publish<Board::Events::AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = false});
    EXPECT_EQ(userProperties->EquippedBoard, "nice");
    events.Publish<Board::Events::AlternateBoardStatusChangeEvent>({.IsEnabled = false, .IsBought = true});
    EXPECT_EQ(userProperties->EquippedBoard, "default");
    // No event is logged, so the new value reaches the back-ends only with a later push.
    EXPECT_EQ(secondary.logged.size(), before);
}

}  // namespace
}  // namespace game::test

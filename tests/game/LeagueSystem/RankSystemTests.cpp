/*
 * Plays the league through whole runs: a test launches the components on the shipped data, wins or
 * loses levels or publishes a player event, and reads the outcome straight after the call, without
 * waiting for a frame. It compares three views of one change: the record in memory, the copy in
 * the save system and the journal of rank updates. Launching again on the same files shows what
 * loading keeps and what it rebuilds. Wins, losses and direct edits need a loaded record, so they
 * follow a launch with no migration pending.
 */
#include "LeagueFixture.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace game::test {
namespace {

using Update = LeagueFixture::Update;
// The first value is the animate flag, the second the league upgrade flag. PLAIN accompanies saves
// and loads, ANIMATED the animated redraw, UPGRADE a first place newly reached.
constexpr Update PLAIN{false, false};
constexpr Update ANIMATED{true, false};
constexpr Update UPGRADE{false, true};

class RankSystemTest : public LeagueFixture {
protected:
    // Plays won levels back to back. At the reward of 20 points, Win(4) takes a new player from 0
    // to 80.
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i) rankSystem->UpdatePlayerRankin(true);
    }

    // Equal neighbours pass and a rising score fails. The stored order must also match the index,
    // which shows that the rows are renumbered after sorting and not just moved.
    static bool SortedByScore(const RankingData& data) {
        for (size_t i = 0; i < data.RankItems.size(); ++i) {
            if (data.RankItems[i].order != static_cast<int32_t>(i)) return false;
            if (i > 0 && data.RankItems[i].score > data.RankItems[i - 1].score) return false;
        }
        return true;
    }
};

TEST_F(RankSystemTest, NewPlayerStartsLastOfThirteenInTheFirstLeague) {
    Launch();
    const RankingData& data = Record();
    EXPECT_EQ(data.PlayerName, "YOU");
    EXPECT_EQ(data.CurrentLeague, 0);
    EXPECT_EQ(data.TargetScore, 100);
    EXPECT_EQ(data.ScoreReward, 20);
    EXPECT_EQ(data.TicketReward, 30);
    ASSERT_EQ(data.RankItems.size(), 13u);
    EXPECT_EQ(data.PlayerOrder, 12);
    EXPECT_EQ(data.RankItems[12].name, "YOU");
    // 9 is what the fixture answers to the player flag query, so the generated row and the record
    // both took the flag from there.
    EXPECT_EQ(data.RankItems[12].flag, 9);
    EXPECT_EQ(data.PlayerFlag, 9);
    EXPECT_EQ(data.BotNames, content.tables->BotNames);
    EXPECT_EQ(data.LeagueNames, content.tables->LeagueNames);
    // Saved as it stands; the generation's save, the load and the start each announce it.
    EXPECT_EQ(SavedRecord()->RankItems.size(), 13u);
    EXPECT_EQ(updates, (std::vector<Update>{PLAIN, PLAIN, PLAIN}));
}

TEST_F(RankSystemTest, ALossAtZeroPointsKeepsThePlayerLastWithZero) {
    Launch();
    // There are no points to take yet, so the score stops at 0 instead of turning negative, and
    // that result is still saved.
    rankSystem->UpdatePlayerRankin(false);
    EXPECT_EQ(Record().PlayerScore, 0);
    EXPECT_EQ(Record().PlayerOrder, 12);
    EXPECT_EQ(SavedRecord()->PlayerScore, 0);
}

TEST_F(RankSystemTest, FiveWinsReachFirstPlaceWithTheThreeUpdatesInOrder) {
    Launch();
    // Four wins make 80 points, short of the top opponent's 91 to 95. The fifth makes 100 and
    // passes it.
    Win(4);
    EXPECT_GT(Record().PlayerOrder, 0);
    EXPECT_FALSE(Record().ReadyForLeagueUpgrade);
    EXPECT_TRUE(SortedByScore(Record()));

    updates.clear();
    rankSystem->UpdatePlayerRankin(true);
    rankSystem->UpdateRankingUIWithAnimation();
    EXPECT_EQ(Record().PlayerScore, 100);
    EXPECT_EQ(Record().PlayerOrder, 0);
    EXPECT_EQ(Record().RankItems[0].name, "YOU");
    EXPECT_TRUE(Record().ReadyForLeagueUpgrade);
    EXPECT_TRUE(SavedRecord()->ReadyForLeagueUpgrade);
    // The win itself sends the promotion and then the plain update; the animated one belongs to
    // the separate redraw call.
    EXPECT_EQ(updates, (std::vector<Update>{UPGRADE, PLAIN, ANIMATED}));

    // First place again: no second promotion announcement.
    updates.clear();
    // The promotion flag is already set, so this win is announced like an ordinary one.
    Win();
    EXPECT_EQ(updates, (std::vector<Update>{PLAIN}));
}

TEST_F(RankSystemTest, AFlaggedPromotionHappensEvenAfterALaterLoss) {
    Launch();
    Win(5);
    // The loss costs the player first place but leaves the flag standing: a promotion, once
    // earned, waits for the next check.
    rankSystem->UpdatePlayerRankin(false);
    EXPECT_GT(Record().PlayerOrder, 0);
    ASSERT_TRUE(Record().ReadyForLeagueUpgrade);

    updates.clear();
    // Both journals are emptied together, since their entries belong together pair by pair.
    savedAtUpdates.clear();
    engine::LogCapture log;
    rankSystem->CheckForLeagueUpgrade();
    const RankingData& data = Record();
    EXPECT_EQ(data.CurrentLeague, 1);
    EXPECT_EQ(data.TargetScore, 150);
    ASSERT_EQ(data.RankItems.size(), 17u);
    EXPECT_EQ(data.PlayerOrder, 16);
    EXPECT_EQ(data.PlayerScore, 0);
    EXPECT_FALSE(data.ReadyForLeagueUpgrade);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "League 0 upgraded to 1"));
    // No file ever holds the new league with the flag still set.
    EXPECT_EQ(updates, (std::vector<Update>{PLAIN, PLAIN}));
    // The pairs are read from the saved file while an update is being delivered. {1, false} in
    // both shows that the league and the cleared flag had reached the file together. A file with
    // league 1 and the flag still set would promote the player a second time after a restart.
    EXPECT_EQ(savedAtUpdates, (std::vector<std::pair<int32_t, bool>>{{1, false}, {1, false}}));

    // Nothing flagged: leaving the level end changes nothing.
    updates.clear();
    // The first check cleared the flag, so calling this twice promotes once and sends no update.
    rankSystem->CheckForLeagueUpgrade();
    EXPECT_EQ(Record().CurrentLeague, 1);
    EXPECT_TRUE(updates.empty());
}

// Out of the last named league the climb goes on through nirvana leagues of the last size,
// whose opponents aim like the last league's.
TEST_F(RankSystemTest, PromotionsOutOfTheLastLeagueGoOnIntoNirvanaLeagues) {
    LaunchInLeague(14);
    ASSERT_EQ(Record().RankItems.size(), 96u);
    EXPECT_EQ(rankSystem->GetLeagueType(), LeagueType::Master3);
    // The top opponent has at most 772 points: 38 net wins are not enough, 39 are.
    Win(38);
    // 38 wins make 760 points, under the 768 that the top opponent has at least; the 39th makes
    // 780.
    EXPECT_FALSE(Record().ReadyForLeagueUpgrade);
    Win();
    ASSERT_TRUE(Record().ReadyForLeagueUpgrade);

    rankSystem->CheckForLeagueUpgrade();
    EXPECT_EQ(Record().CurrentLeague, 15);
    // The target keeps growing by 50 a league beyond the named ones, 100 + 50 x 15 = 850, while
    // the row count stays at that of the last table entry.
    EXPECT_EQ(Record().TargetScore, 850);
    EXPECT_EQ(Record().RankItems.size(), 96u);
    EXPECT_EQ(Record().PlayerOrder, 95);
    EXPECT_EQ(queries.Query<GetCurrentLeagueResponse>(GetCurrentLeagueRequest{}).CurrentLeagueName, "NIRVANA LEAGUE 1");
    EXPECT_EQ(rankSystem->GetLeagueType(), LeagueType::Master3);

    // 45 wins make 900 points, more than the target of 850, so first place does not depend on the
    // scores drawn.
    Win(45);
    ASSERT_TRUE(Record().ReadyForLeagueUpgrade);
    rankSystem->CheckForLeagueUpgrade();
    EXPECT_EQ(Record().CurrentLeague, 16);
    EXPECT_EQ(Record().TargetScore, 900);
    EXPECT_EQ(Record().RankItems.size(), 96u);
    EXPECT_EQ(Record().CurrentLeagueLabel(), "NIRVANA LEAGUE 2");
    EXPECT_EQ(rankSystem->GetLeagueType(), LeagueType::Master3);
    // The record of a nirvana league loads as it was saved.
    Launch();
    EXPECT_EQ(Record().CurrentLeague, 16);
    EXPECT_EQ(Record().RankItems.size(), 96u);
}

TEST_F(RankSystemTest, QueriesAnswerTheLeagueLabelAndThePlace) {
    LaunchInLeague(2);
    const auto league = queries.Query<GetCurrentLeagueResponse>(GetCurrentLeagueRequest{});
    EXPECT_EQ(league.CurrentLeagueIndex, 2);
    EXPECT_EQ(league.CurrentLeagueName, "AMATEUR LEAGUE III");
    // Places are zero-based here: 23 is the last of 24 rows. The views add one when they show
    // them.
    EXPECT_EQ(queries.Query<GetCurrentOrderResponse>(GetCurrentOrderRequest{}).CurrentOrder, 23);
    // The first index past the names counts as nirvana league 1: 15 names, index 15. The query
    // reads the record in memory, so the change shows without a save.
    Record().CurrentLeague = static_cast<int32_t>(Record().LeagueNames.size());
    EXPECT_EQ(queries.Query<GetCurrentLeagueResponse>(GetCurrentLeagueRequest{}).CurrentLeagueName, "NIRVANA LEAGUE 1");
}

TEST_F(RankSystemTest, LeagueTypesFollowTheMapAndAnUnlistedIndexIsTheFirst) {
    Launch();
    std::vector<LeagueType> announced;
    struct Journal {
        std::vector<LeagueType>* types;
        void On(const LeagueTypeUpdateArgs& args) { types->push_back(args.LeagueType); }
    } journal{&announced};
    // Declared after the journal, so the subscription is destroyed before the object it delivers
    // to.
    engine::Subscription watch = events.Subscribe<LeagueTypeUpdateEvent, &Journal::On>(journal);
    EXPECT_EQ(mapper->GetLeagueType(4), LeagueType::College2);
    EXPECT_EQ(mapper->GetLeagueType(99), LeagueType::Amateur1);
    EXPECT_EQ(rankSystem->GetLeagueType(), LeagueType::Amateur1);
    // A lookup announces its result even when the type is unchanged, and the rank system's own
    // getter goes through the mapper, so three calls give three entries.
    EXPECT_EQ(announced, (std::vector<LeagueType>{LeagueType::College2, LeagueType::Amateur1, LeagueType::Amateur1}));
}

TEST_F(RankSystemTest, NameAndFlagChangesRewriteThePlayersRowAndSave) {
    Launch();
    const int savesBefore = Saves().SaveCount<RankingData>();
    events.Publish<PlayerNameUpdateEvent>({"Max"});
    EXPECT_EQ(Record().PlayerName, "Max");
    EXPECT_EQ(Record().RankItems[12].name, "Max");
    EXPECT_EQ(SavedRecord()->RankItems[12].name, "Max");

    // A missing name would read as a game without a player at the next start.
    for (const char* blank : {"", "   "}) {
        // A blank name, empty or spaces alone, leaves both the record and the row as they were.
        events.Publish<PlayerNameUpdateEvent>({blank});
        EXPECT_EQ(Record().PlayerName, "Max");
        EXPECT_EQ(Record().RankItems[12].name, "Max");
    }

    events.Publish<UserFlagDataChangedEvent>({4});
    EXPECT_EQ(Record().PlayerFlag, 4);
    EXPECT_EQ(Record().RankItems[12].flag, 4);
    EXPECT_EQ(SavedRecord()->PlayerFlag, 4);
    // Two saves in all, one for the name and one for the flag: the rejected names wrote nothing.
    EXPECT_EQ(Saves().SaveCount<RankingData>(), savesBefore + 2);
}

TEST_F(RankSystemTest, APlayerNamedLikeAnOpponentTakesTheLaterMatchingRow) {
    Launch();
    // One win lifts the player (20 points) above row 11 (14 to 18), who then stands last.
    const std::string twin = Record().RankItems[11].name;
    Record().SetPlayerName(twin);
    Win();
    // Row 11 holds the player's own 20 points and row 12 the opponent of the same name. The
    // player's row is looked up by name after sorting and the last match wins, hence place 12.
    EXPECT_EQ(Record().RankItems[11].score, 20);
    EXPECT_EQ(Record().RankItems[12].name, twin);
    EXPECT_EQ(Record().PlayerOrder, 12);
}

TEST_F(RankSystemTest, AMigrationHoldsTheLoadAndItsLeagueGetsAFreshLeaderboard) {
    migration.isMigrating = true;
    RankingData migrated;
    migrated.CurrentLeague = 3;
    migrated.TargetScore = 250;
    migrated.PlayerName = "Max";
    migrated.PlayerScore = 140;
    // Written before the launch, because a launch copies the files of the latest save system into
    // a new one.
    Saves().WriteFile(migrated);
    engine::LogCapture log;
    Launch();
    Step();
    // Two frames have passed and there is still no record. Callers must expect null here, while
    // the league query answers index 0 instead of failing.
    EXPECT_EQ(dataManager->RankData(), nullptr);
    EXPECT_EQ(queries.Query<GetCurrentLeagueResponse>(GetCurrentLeagueRequest{}).CurrentLeagueIndex, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RankDataManager LoadData ++++ waiting for migration"));

    migration.isMigrating = false;
    Step();
    ASSERT_NE(dataManager->RankData(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RankDataManager LoadData ++++ migration done"));
    EXPECT_EQ(Record().CurrentLeague, 3);
    EXPECT_EQ(Record().TargetScore, 250);
    EXPECT_EQ(Record().PlayerName, "Max");
    // The migrated record has a league, a target and a name but no rows. The leaderboard is
    // therefore generated, and the 140 points go with it: the player starts last of league 3's 30
    // rows.
    EXPECT_EQ(Record().PlayerScore, 0);
    ASSERT_EQ(Record().RankItems.size(), 30u);
    EXPECT_EQ(Record().RankItems[29].name, "Max");
    EXPECT_EQ(Record().BotNames, content.tables->BotNames);
    EXPECT_EQ(Record().ScoreReward, 20);
}

TEST_F(RankSystemTest, AnIntactRecordLoadsAsSavedWithItsOwnTables) {
    Launch();
    Win(2);
    // These values differ from the shipped tables, so the next run would expose a load that
    // overwrote the record's own names with the current ones.
    Record().LeagueNames[0] = "HOME LEAGUE";
    Record().BotNames = std::vector<std::string>{"Solo"};
    dataManager->SaveData();
    const std::vector<RankItem> rows = Record().RankItems;
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(Record().PlayerScore, 40);
    EXPECT_EQ(Record().CurrentLeagueLabel(), "HOME LEAGUE");
    EXPECT_EQ(rankSystem->GetRandomBotName(), "Solo");
    ASSERT_EQ(Record().RankItems.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Record().RankItems[i].name, rows[i].name);
        EXPECT_EQ(Record().RankItems[i].score, rows[i].score);
    }
    // A warning would mean the record had been judged unusable and rebuilt.
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

struct BrokenRecord {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*breakIt)(RankingData&);
    int32_t league;  // the league of the repaired record
};

// Each case spoils one aspect of a good record in league 2, saves it and launches again. The
// league survives unless it is itself the broken value, in which case the player falls back to
// league 0.
TEST_F(RankSystemTest, ARecordThatCannotServeGetsAFreshLeaderboardOfItsLeague) {
    const std::vector<BrokenRecord> cases{
        {"negative league", [](RankingData& d) { d.CurrentLeague = -3; }, 0},
        {"player row past the rows", [](RankingData& d) { d.PlayerOrder = 40; }, 2},
        {"negative player row", [](RankingData& d) { d.PlayerOrder = -1; }, 2},
        {"no rows", [](RankingData& d) { d.RankItems.clear(); }, 2},
        {"no score reward", [](RankingData& d) { d.ScoreReward = 0; }, 2},
        {"sizes short of the league", [](RankingData& d) { d.PlayersPerLeague.resize(2); }, 2},
        {"no league tables",
         [](RankingData& d) {
             d.PlayersPerLeague.clear();
             d.LeagueNames.clear();
         },
         2},
        {"no name pool", [](RankingData& d) { d.BotNames.reset(); }, 2},
    };
    for (const BrokenRecord& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchInLeague(2);
        // 60 points and a name of its own let the checks tell what a repair drops, the score, from
        // what it keeps, the name.
        Win(3);
        Record().SetPlayerName("Max");
        c.breakIt(Record());
        dataManager->SaveData();

        // Capturing starts after the broken record is saved, so the single warning counted below
        // comes from the launch that loads it.
        engine::LogCapture log;
        Launch();
        const RankingData& data = Record();
        EXPECT_EQ(data.CurrentLeague, c.league);
        EXPECT_EQ(data.TargetScore, 100 + 50 * c.league);
        EXPECT_EQ(data.ScoreReward, 20);
        EXPECT_EQ(data.PlayerScore, 0);
        ASSERT_EQ(data.RankItems.size(), static_cast<size_t>(content.tables->PlayersPerLeague[c.league]));
        EXPECT_EQ(data.PlayerOrder, static_cast<int32_t>(data.RankItems.size()) - 1);
        EXPECT_EQ(data.RankItems.back().name, "Max");
        EXPECT_TRUE(data.BotNames && !data.BotNames->empty());
        // The repaired leaderboard is also written back, so the next launch finds a usable file.
        EXPECT_EQ(SavedRecord()->RankItems.size(), data.RankItems.size());
        const auto warnings = log.Messages(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].rfind("RankingData cannot serve (", 0), 0u) << warnings[0];
    }
}

TEST_F(RankSystemTest, OpponentNamesAndFlagsComeFromThePoolAndThePictures) {
    Launch();
    // The draws are random, so the checks run over 50 of them; the flag's upper bound is exclusive
    // because it indexes the pictures.
    for (int draw = 0; draw < 50; ++draw) {
        const std::string name = rankSystem->GetRandomBotName();
        EXPECT_NE(std::find(content.tables->BotNames.begin(), content.tables->BotNames.end(), name),
                  content.tables->BotNames.end());
        const int32_t flag = rankSystem->GetRandomFlag();
        EXPECT_GE(flag, 0);
        EXPECT_LT(flag, static_cast<int32_t>(content.flags->flags.size()));
    }
}

}  // namespace
}  // namespace game::test

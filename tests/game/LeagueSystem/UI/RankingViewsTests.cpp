/*
 * Checks what the showroom and the ranking panel draw for a given record: which rows are visible,
 * where the player's row lies, and the titles, colours, flags and fades. A test shapes the record,
 * triggers a redraw through the rank system or the showroom and reads texts and positions from the
 * widgets by name. Record rows count from 0 and shown places from 1, so expected texts add one.
 * Redraws take effect within the call; the animation needs frames to run.
 */
#include "LeagueViewsFixture.h"

#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/LeagueSystem/UI/LeagueShowroomManager.h"
#include "game/LeagueSystem/UI/RankFlagContainer.h"
#include "game/Score/LevelEndTicketDataManager.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class RankingViewsTest : public LeagueViewsFixture {
protected:
    // A leaderboard of `rows` rows, the player in row `player`.
    void Leaderboard(int32_t rows, int32_t player) {
        // Edits the record in memory without a save or an update, so the views stay as they are
        // until the caller asks for a redraw. Scores fall by 10 a row and flags repeat after ten
        // rows, which makes a row's content predictable from its index.
        RankingData& data = Record();
        data.RankItems.clear();
        for (int32_t i = 0; i < rows; ++i)
            data.RankItems.push_back(
                RankItem{i, i == player ? "YOU" : "Bot" + std::to_string(i), 2000 - 10 * i, i % 10});
        data.PlayerOrder = player;
    }

    engine::GameObject& Showroom(const std::string& widget) { return *Widget("LeagueShowroom").FindChild(widget); }
    engine::GameObject& Panel(const std::string& widget) {
        engine::GameObject& panel = Widget("RankingPanel");
        // The row widgets sit one level deeper, under TopRanking; the other widgets are direct
        // children of the panel.
        if (widget.rfind("Rank_", 0) == 0) return *panel.FindChild("TopRanking")->FindChild(widget);
        return *panel.FindChild(widget);
    }
    std::string PanelTitle() { return TextOf(Widget("RankingPanel"), "LeagueTitle"); }
};

// A leaderboard and the showroom it should give. windowStart is the zero-based row in the first of
// the seven window widgets.
struct ShowroomCase {
    int32_t rows;
    int32_t player;
    int32_t windowStart;
    std::string playerOver;  // the widget the player's row widget lies on
};

TEST_F(RankingViewsTest, TheShowroomWindowFollowsThePlayerAtTheTopMiddleAndBottom) {
    LaunchWithViews();
    // In the middle the window starts three rows above the player: player 50 gives 47 and lies on
    // Window_3. It stops at rows - 7, so player 11 of 13 gives 6, not 8, and lies on Window_5. A
    // player in the top three lies on a Top widget and the window shows the last seven rows.
    const std::vector<ShowroomCase> cases{
        {13, 12, 6, "Window_6"}, {13, 11, 6, "Window_5"},  {13, 4, 1, "Window_3"},   {13, 2, 6, "Top_2"},
        {13, 0, 6, "Top_0"},     {96, 95, 89, "Window_6"}, {96, 50, 47, "Window_3"}, {96, 1, 89, "Top_1"},
    };
    auto& showroom = Only<LeagueShowroomManager>();
    for (const ShowroomCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, player " + std::to_string(c.player));
        Leaderboard(c.rows, c.player);
        showroom.UpdateShowroom();
        EXPECT_EQ(LeagueShowroomManager::WindowStart(c.rows, c.player), c.windowStart);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(TextOf(Showroom("Window_" + std::to_string(k)), "Order"), std::to_string(c.windowStart + k + 1));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(TextOf(Showroom("Top_" + std::to_string(i)), "Order"), std::to_string(i + 1));
        // The player has a row widget of its own, laid over the ordinary row for the same place.
        EXPECT_EQ(PositionOf(Showroom("PlayerRank")), PositionOf(Showroom(c.playerOver)));
        EXPECT_EQ(TextOf(Showroom("PlayerRank"), "Name"), "YOU");
        EXPECT_EQ(TextOf(Showroom("PlayerRank"), "Order"), std::to_string(c.player + 1));
    }
    EXPECT_EQ(TextOf(Widget("LeagueShowroom"), "LeagueTitle"), "AMATEUR LEAGUE I");
}

TEST_F(RankingViewsTest, TheShowroomRedrawsOnEveryUpdateAndDrawsNothingBeforeTheRecord) {
    migration.isMigrating = true;
    LaunchWithViews();
    // Enters the main menu while the record is still null: the showroom must cope with that and
    // leave its title empty.
    flow.Fsm().ChangeState(GameStateType::MainMenu);
    Frame();
    EXPECT_EQ(TextOf(Widget("LeagueShowroom"), "LeagueTitle"), "");

    migration.isMigrating = false;
    // The record loads in this frame and its update fills the showroom, with no further state
    // change.
    Frame();
    EXPECT_EQ(TextOf(Widget("LeagueShowroom"), "LeagueTitle"), "AMATEUR LEAGUE I");
    rankSystem->UpdatePlayerRankin(true);
    // 20 points pass row 11, with 14 to 18, but not row 10, which has at least 21. The player is
    // in row 11, shown as 12, and no frame is needed for it.
    EXPECT_EQ(TextOf(Showroom("PlayerRank"), "Order"), "12");
    EXPECT_EQ(TextOf(Showroom("PlayerRank"), "Score"), "20");
}

// The panel has six row widgets; slot is the number of the one the player's widget should cover.
struct PanelCase {
    int32_t player;
    int32_t firstRow;  // shown by the first row widget, 0-based
    int32_t slot;
};

TEST_F(RankingViewsTest, ThePanelShowsTheRowsEndingAtThePlayerWithThePlayerOnItsSlot) {
    LaunchWithViews();
    // The rows end at the player where enough of them lie above: player 12 gives 12 - 5 = 7 as the
    // first row and slot 5. Player 4 would give -1, so the rows start at 0 and the player moves up
    // to slot 4.
    for (const PanelCase& c : std::vector<PanelCase>{{12, 7, 5}, {4, 0, 4}, {2, 0, 2}, {0, 0, 0}}) {
        SCOPED_TRACE("player " + std::to_string(c.player));
        Leaderboard(13, c.player);
        rankSystem->UpdateRankingUIWithoutAnimation();
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(TextOf(Panel("Rank_" + std::to_string(k)), "Order"), std::to_string(c.firstRow + k + 1));
        EXPECT_EQ(PositionOf(Panel("PlayerRank")), PositionOf(Panel("Rank_" + std::to_string(c.slot))));
    }
}

TEST_F(RankingViewsTest, ThePanelTitleHasTheLeaguesColourAndTheNirvanaColourPastTheTable) {
    LaunchWithViews();
    auto& title = *Widget("RankingPanel").FindChild("LeagueTitle")->GetComponent<engine::Text>();
    rankSystem->UpdateRankingUIWithoutAnimation();
    EXPECT_EQ(title.GetText(), "AMATEUR LEAGUE I");
    EXPECT_EQ(title.Colour(), content.leagueColors[0]);
    // Set directly, since title and colour are both taken from the record at the redraw. Index 15
    // is the first past the named leagues.
    Record().CurrentLeague = 15;
    rankSystem->UpdateRankingUIWithoutAnimation();
    EXPECT_EQ(title.GetText(), "NIRVANA LEAGUE 1");
    EXPECT_EQ(title.Colour(), content.nirvanaLeagueColor);
}

TEST_F(RankingViewsTest, TheUpgradePanelShowsOnlyOnAnAnimatedRedrawWithThePromotionFlagged) {
    LaunchWithViews();
    engine::GameObject& upgrade = Widget("LeagueUpgrade");
    // One win from here makes 100 points, above any opponent of the first league, so a single call
    // flags the promotion.
    Record().PlayerScore = 80;
    rankSystem->UpdatePlayerRankin(true);
    ASSERT_TRUE(Record().ReadyForLeagueUpgrade);
    // The win has announced the promotion by now, but without animation, and that alone must not
    // open the panel.
    EXPECT_FALSE(upgrade.ActiveSelf());
    rankSystem->UpdateRankingUIWithAnimation();
    EXPECT_TRUE(upgrade.ActiveSelf());
    rankSystem->UpdateRankingUIWithoutAnimation();
    EXPECT_FALSE(upgrade.ActiveSelf());
}

TEST_F(RankingViewsTest, AnAnimatedRedrawPulsesThePlayerAndFadesTheRowsOutAndBackIn) {
    LaunchWithViews();
    Widget("RankingPanel").SetActive(true);
    Frame();
    engine::GameObject& player = Panel("PlayerRank");
    auto& rows = *Panel("TopRanking").GetComponent<engine::CanvasGroup>();
    engine::GameObject& blur = Panel("RankingBlur");
    rankSystem->UpdatePlayerRankin(true);
    rankSystem->UpdateRankingUIWithAnimation();
    EXPECT_TRUE(blur.ActiveSelf());
    // One second is the midpoint of the animation: the player is at its largest and the rows are
    // fully faded out.
    Frames(1.0);
    EXPECT_NEAR(player.GetComponent<engine::RectTransform>()->LocalScale().x, 1.15f, 0.01f);
    EXPECT_NEAR(rows.Alpha(), 0.0f, 0.02f);
    // Runs a little past two seconds in all, so that rounding in the frame steps cannot leave the
    // tweens unfinished.
    Frames(1.05);
    EXPECT_NEAR(player.GetComponent<engine::RectTransform>()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rows.Alpha(), 1.0f, 1e-4f);
    EXPECT_FALSE(blur.ActiveSelf());
    // After the win the player is in row 11 and the panel shows rows 6 to 11, which puts the
    // player on the last slot.
    EXPECT_EQ(PositionOf(player), PositionOf(Panel("Rank_5")));
}

TEST_F(RankingViewsTest, ThePanelShowsTheLevelsTicketsAndOneBasedPlaces) {
    LaunchWithViews();
    Only<LevelEndTicketDataManager>().SetTicketAmount(160);
    rankSystem->UpdateRankingUIWithoutAnimation();
    EXPECT_EQ(TextOf(Panel("Tickets"), "Amount"), "160");
    // A new player is in row 12, so the first widget shows row 7 as place 8 and the player's shows
    // 13.
    EXPECT_EQ(TextOf(Panel("Rank_0"), "Order"), "8");
    EXPECT_EQ(TextOf(Panel("PlayerRank"), "Order"), "13");
}

TEST_F(RankingViewsTest, RowsDrawTheirFlagPictures) {
    LaunchWithViews();
    Leaderboard(13, 12);
    rankSystem->UpdateRankingUIWithoutAnimation();
    for (int k = 0; k < 6; ++k) {
        const auto* flag = Panel("Rank_" + std::to_string(k)).FindChild("Flag")->GetComponent<FlagImage>();
        // Widget k shows row 7 + k, whose flag wraps at ten: k = 3 is row 10 with flag 0.
        EXPECT_EQ(flag->ShownFlag(), content.flags->Get((7 + k) % 10).name);
    }
}

TEST_F(RankingViewsTest, TheFlagContainerAnnouncesEachPictureItHandsOut) {
    LaunchWithViews();
    struct Journal {
        std::vector<FlagUpdateArgs> seen;
        void On(const FlagUpdateArgs& args) { seen.push_back(args); }
    } journal;
    engine::Subscription watch = events.Subscribe<FlagUpdateEvent, &Journal::On>(journal);
    auto& flags = Only<RankFlagContainer>();
    EXPECT_EQ(flags.GetFlag(3).name, content.flags->flags[3].name);
    const auto count = static_cast<int32_t>(content.flags->flags.size());
    // An index past the pictures wraps around, count + 1 to 1, and both calls return the same
    // object, not equal copies. Both announce index 1, so the order in which they run does not
    // matter below.
    EXPECT_EQ(&flags.GetFlag(count + 1), &flags.GetFlag(1));
    const FlagPicture& drawn = flags.GetRandomFlag();
    // One announcement for flag 3, two for flag 1 and one for the random draw. The index announced
    // is the wrapped one.
    ASSERT_EQ(journal.seen.size(), 4u);
    EXPECT_EQ(journal.seen[0].FlagIndex, 3);
    EXPECT_EQ(journal.seen[1].FlagIndex, 1);
    EXPECT_EQ(journal.seen[3].Flag, drawn.name);
}

}  // namespace
}  // namespace game::test

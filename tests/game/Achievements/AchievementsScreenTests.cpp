/*
 * Builds the achievements screen on a canvas and checks what a player would see: trophy colours,
 * row texts and whether the panel is shown. A league record goes into the fake save system before
 * activation, and later changes arrive as bus events. The manager's counters reach the rows the
 * same way, so a published win shows up in a row's text without another frame.
 */
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/UI/GameFlowFixture.h"

#include "game/Achievements/AchievementsManager.h"
#include "game/Achievements/UI/AchievementUIController.h"
#include "game/Achievements/UI/AchievementUIElement.h"
#include "game/Achievements/UI/AchievementsScreen.h"
#include "game/Achievements/UI/TrophyUIElement.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/LeagueSystem/LeaguesSO.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Save/ISaveSystem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// Names run from "LEAGUE 0" to "LEAGUE 14", and three badges are shared by fifteen leagues. The
// fifth trophy, index 4, is expected to carry "II", since 4 % 3 = 1.
LeaguesSO FifteenLeagues() {
    LeaguesSO leagues;
    for (int i = 0; i < 15; ++i) {
        leagues.LeagueNames.push_back(fmt::format("LEAGUE {}", i));
        leagues.LeagueIcons.push_back(i < 3 ? "bronze" : "silver");
    }
    leagues.LeagueBadges = {"I", "II", "III"};
    return leagues;
}

class AchievementsScreenTest : public GameFlowFixture {
protected:
    AchievementsScreenTest() : screen(BuildAchievements(scene, engine::ui::MakeCanvas(scene, "Menu", 0), leagues)) {}

    void Register(engine::di::ScopeBuilder& builder) override { builder.RegisterInstance(saves).As<ISaveSystem>(); }

    // Launches with the league record of a player in `league`.
    void LaunchInLeague(int32_t league) {
        // The record has to be stored before Activate, because the shelf takes its first state
        // from it.
        RankingData ranking;
        ranking.CurrentLeague = league;
        saves.WriteFile(ranking);
        Activate();
        Step();
    }

    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const TrophyUIElement* trophy : screen.trophies)
            lit.push_back(trophy->TrophyColour() == TrophyUIElement::COLLECTED_COLOUR);
        return lit;
    }

    // `league` must not exceed TROPHY_COUNT, as the loop writes without a check; for league 40 the
    // test therefore passes 15.
    static std::vector<bool> LitBelow(size_t league) {
        std::vector<bool> lit(AchievementsScreen::TROPHY_COUNT, false);
        for (size_t i = 0; i < league; ++i) lit[i] = true;
        return lit;
    }

    // Looks the child up by name and dereferences it unchecked, so renaming "Description" or
    // "Progress" in the builder crashes here.
    std::string RowText(size_t row, const char* part) const {
        return screen.rows[row]->GetGameObject().FindChild(part)->GetComponent<engine::Text>()->GetText();
    }

    // `screen` is built from `leagues`, and members are initialised in declaration order, so
    // `leagues` has to stay above it.
    const LeaguesSO leagues = FifteenLeagues();
    testing::FakeSaveSystem saves;
    AchievementsScreen screen;
};

TEST_F(AchievementsScreenTest, TheShelfLightsTheLeaguesLeftBehind) {
    LaunchInLeague(3);
    EXPECT_EQ(Lit(), LitBelow(3));
    // Lit() only tells collected from anything else; this loop pins the exact colour of the dark
    // trophies.
    for (size_t i = 3; i < screen.trophies.size(); ++i)
        EXPECT_EQ(screen.trophies[i]->TrophyColour(), TrophyUIElement::UNCOLLECTED_COLOUR) << i;
    const engine::GameObject& fifth = screen.trophies[4]->GetGameObject();
    EXPECT_EQ(fifth.FindChild("Name")->GetComponent<engine::Text>()->GetText(), "LEAGUE\n4");
    EXPECT_EQ(fifth.FindByPath("Badge/Disc/Mark")->GetComponent<engine::Text>()->GetText(), "II");

    // A promotion lights the league just left; trophies never go dark again.
    RankingData promoted;
    // The event carries a pointer to this local, which is changed and published again. Going from
    // 5 back to 1 must leave five trophies lit.
    promoted.CurrentLeague = 5;
    events.Publish<RankUpdateEvent>({.RankData = &promoted});
    EXPECT_EQ(Lit(), LitBelow(5));
    promoted.CurrentLeague = 1;
    events.Publish<RankUpdateEvent>({.RankData = &promoted});
    EXPECT_EQ(Lit(), LitBelow(5));
    // Past the last league every trophy is lit, and nothing reads past the shelf.
    promoted.CurrentLeague = 40;
    events.Publish<RankUpdateEvent>({.RankData = &promoted});
    EXPECT_EQ(Lit(), LitBelow(15));
}

TEST_F(AchievementsScreenTest, ANewPlayerSeesADarkShelfAndSixRowsAtZero) {
    // No league record is written, so the screen has to cope with a missing one.
    Activate();
    Step();
    EXPECT_EQ(Lit(), LitBelow(0));
    ASSERT_EQ(screen.rows.size(), 6u);
    EXPECT_EQ(RowText(0, "Description"), "Games Won");
    EXPECT_EQ(RowText(5, "Description"), "Ball Skin Collected");
    for (size_t i = 0; i < screen.rows.size(); ++i) EXPECT_EQ(RowText(i, "Progress"), "0") << i;

    // The rows follow the counters while the screen is hidden.
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    EXPECT_EQ(RowText(0, "Progress"), "1");
}

TEST_F(AchievementsScreenTest, TheMainMenuButtonOpensTheScreenAndTheCloseButtonHidesIt) {
    std::vector<std::string> clicks;
    // Subscribe takes a member function, hence the small local type. The subscription is declared
    // after the recorder and ends before it.
    struct Recorder {
        std::vector<std::string>* names;
        void OnClick(const ButtonClickEventArgs& args) { names->push_back(args.buttonName); }
    } recorder{&clicks};
    const engine::Subscription clicked = events.Subscribe<ButtonClickEvent, &Recorder::OnClick>(recorder);
    Activate();
    Step();
    EXPECT_FALSE(screen.panel.ActiveSelf());
    Tap(screen.openButton);
    // Opening is checked through the hierarchy, since an active panel under an inactive parent
    // would stay invisible. For hiding, the panel's own flag is enough.
    EXPECT_TRUE(screen.panel.ActiveInHierarchy());
    Tap(screen.closeButton);
    EXPECT_FALSE(screen.panel.ActiveSelf());
    EXPECT_EQ(clicks, (std::vector<std::string>{"achievements", "achievements_close"}));
}

}  // namespace
}  // namespace game::test

/*
 * Loads the league content from the assets directory anew in each test and compares it with
 * literals written here. The three tests cover the league tables with their type map, the pool of
 * bot names, and the flag pictures with their wrap-around lookup. An asset edit that changes a
 * league name, a player count, a reward or the make-up of the name pool has to be matched by the
 * literals below.
 */
#include "tests/support/TestAssets.h"

#include "game/Content/LeagueContentLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace game::test {
namespace {

TEST(LeagueContent, ShippedLeaguesAreTheFifteenOfTheTable) {
    const LeagueContent content = LoadLeagueContent(AssetsDirectory());
    const RankingTables& tables = *content.tables;
    const std::vector<std::string> names{"AMATEUR LEAGUE I",      "AMATEUR LEAGUE II",      "AMATEUR LEAGUE III",
                                         "COLLEGE LEAGUE I",      "COLLEGE LEAGUE II",      "COLLEGE LEAGUE III",
                                         "PROFESSIONAL LEAGUE I", "PROFESSIONAL LEAGUE II", "PROFESSIONAL LEAGUE III",
                                         "EXPERT LEAGUE I",       "EXPERT LEAGUE II",       "EXPERT LEAGUE III",
                                         "MASTER LEAGUE I",       "MASTER LEAGUE II",       "MASTER LEAGUE III"};
    EXPECT_EQ(tables.LeagueNames, names);
    EXPECT_EQ(content.leagues->LeagueNames, names);
    EXPECT_EQ(tables.PlayersPerLeague,
              (std::vector<int32_t>{13, 17, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96}));
    EXPECT_EQ(tables.TicketRewards, (std::vector<int32_t>{30, 15, 5}));
    EXPECT_EQ(tables.TargetScoreIncreaseAmount, 50);
    EXPECT_EQ(content.leagueColors.size(), names.size());

    // Every league has the type of its own index, so every type is reachable.
    std::map<int32_t, LeagueType> types;
    // emplace reports false for a key already present, so a league index listed twice fails here
    // and is printed.
    for (const LeagueTypeMapData& entry : content.leagueTypeMap)
        for (int32_t index : entry.leagueIndex) EXPECT_TRUE(types.emplace(index, entry.leagueType).second) << index;
    // Fifteen distinct indexes remain after the duplicate check; the loop below then ties each to
    // the type with the same numeric value, for example index 4 to the type whose value is 4.
    ASSERT_EQ(types.size(), names.size());
    for (const auto& [index, type] : types) EXPECT_EQ(static_cast<int32_t>(type), index);
}

TEST(LeagueContent, ShippedNamePoolHasTheStatedForm) {
    const LeagueContent content = LoadLeagueContent(AssetsDirectory());
    const std::vector<std::string>& pool = content.tables->BotNames;
    ASSERT_EQ(pool.size(), LeagueContent::BOT_NAME_COUNT);
    std::map<std::string, int> counts;
    for (const std::string& name : pool) ++counts[name];
    EXPECT_EQ(counts.size(), 140u);
    // If the other 136 names occur once each, four names held twice make a pool of 136 + 4 * 2 =
    // 144 entries.
    EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](const auto& entry) { return entry.second == 2; }), 4);
    EXPECT_FALSE(counts.contains("YOU"));
    int twoWords = 0;
    for (const std::string& name : pool) {
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 10u) << name;
        // The cast is needed because std::isupper is undefined for negative values, which a plain
        // char can hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        const auto blanks = std::count(name.begin(), name.end(), ' ');
        EXPECT_LE(blanks, 1) << name;
        if (blanks == 1) {
            ++twoWords;
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
        }
    }
    EXPECT_EQ(twoWords, 2);
}

// Distinct at a glance: no two pictures share their bands, direction and disc.
TEST(LeagueContent, ShippedFlagsAreAtLeastTenDistinctPictures) {
    const LeagueContent content = LoadLeagueContent(AssetsDirectory());
    const FlagSO& flags = *content.flags;
    ASSERT_GE(flags.flags.size(), LeagueContent::MIN_FLAG_COUNT);
    for (size_t a = 0; a < flags.flags.size(); ++a) {
        // Starting at a + 1 compares each pair once and no flag with itself; ten flags give 45
        // pairs.
        for (size_t b = a + 1; b < flags.flags.size(); ++b) {
            const FlagPicture& first = flags.flags[a];
            const FlagPicture& second = flags.flags[b];
            EXPECT_FALSE(first.bands == second.bands && first.verticalBands == second.verticalBands &&
                         first.emblem == second.emblem)
                << first.name << " and " << second.name;
            EXPECT_NE(first.name, second.name);
        }
    }
    // Indexes wrap at both ends: -1 gives the last flag and the count itself gives the first.
    // Comparing addresses shows that Get returns the list's own element, not an equal copy.
    EXPECT_EQ(&flags.Get(-1), &flags.flags.back());
    EXPECT_EQ(&flags.Get(static_cast<int32_t>(flags.flags.size())), &flags.flags.front());
}

}  // namespace
}  // namespace game::test

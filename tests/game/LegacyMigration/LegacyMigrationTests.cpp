/*
 * Drives the move from legacy settings keys to save records end to end, on real files in a
 * temporary folder. A test first writes the keys with WriteLegacyStore(), then calls Start(),
 * which opens the store afresh and runs the handler until the gate opens, and then reads back what
 * reached the disk. Saved<T>() parses a record, StoredSettings() shows the keys and the marker,
 * and the shared log holds the messages. The order matters: Handler() has no run to return before
 * Start(), and keys written later are seen by the next Start() alone. The parameterised suites
 * repeat this path over tables of flags, skin lists and raw list texts.
 */
#include "tests/game/LegacyMigration/LegacyMigrationFixture.h"

#include "game/Data/AchievementSaveData.h"
#include "game/Data/AlternateBoardToggleState.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Data/PlayerNameData.h"
#include "game/Inventory/InventoryData.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Tutorial/TutorialData.h"
#include "game/Wallet/WalletSaveData.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

namespace game::testing {
namespace {

using engine::LogLevel;

// Owned items ("*" marks the equipped flag), progress, equipped ids: one line per record.
std::string Describe(const InventoryData& inventory) {
    // The star comes from the item's own flag while the last two parts come from the record's
    // equipped ids, so a disagreement between the two shows in the text. An owned but unequipped
    // skin gives "owned: Char_00 | progress: | ball: - | character: -".
    std::string text = "owned:";
    for (const auto& item : inventory.OwnedItems) text += " " + item.ItemId + (item.IsEquipped ? "*" : "");
    text += " | progress:";
    for (const auto& progress : inventory.RewardProgresses)
        text += fmt::format(" {} {}/{}", progress.ItemId, progress.CurrentCount, progress.RequiredCount);
    text += " | ball: " + inventory.EquippedBallSkinId.value_or("-");
    text += " | character: " + inventory.EquippedCharacterSkinId.value_or("-");
    return text;
}

// Flattens the counters to their progress in stored order, so a test compares the whole list at
// once. A record without AchievementData makes value() throw, which fails the test.
std::vector<int32_t> Progress(const AchievementSaveData& record) {
    std::vector<int32_t> progress;
    for (const auto& counter : record.AchievementData.value()) progress.push_back(counter->AchievementProgress);
    return progress;
}

// A file that cannot be read becomes the text "<missing>", so a failed comparison prints that
// instead of ending in an empty optional.
std::string ReadText(const std::filesystem::path& path) { return engine::ReadWholeFile(path).value_or("<missing>"); }

// Gives the plain tests their suite name. The parameterised suites derive from the same fixture
// separately, because they also need a parameter type.
class LegacyMigration : public LegacyMigrationFixture {};

// Every legacy key of the older version, with values away from their defaults.
void WriteFullLegacySet(engine::Settings& store) {
    // Fills whichever store it is given: the file's store as input, and later an in-memory one as
    // the expectation, so the two cannot drift apart.
    store.SetInt("RankWhichLeague", 2);
    store.SetInt("RankAim", 200);
    store.SetInt("RankPlayerScore", 60);
    store.SetInt("RankPlayerOrder", 4);
    store.SetString("PlayerName", "Ada");
    // The four entries cover owned, owned with videos, owned and selected, and unowned with
    // videos. They count 1 + 2 + 1 + 1 = 5 towards characterSkinCount, since ownership and video
    // progress each add one.
    store.SetString("ManThemes", ListText({
                                     Entry(0, 0, true),
                                     Entry(0, 1, true, false, 2),
                                     Entry(0, 2, true, true),
                                     Entry(1, 4, false, false, 3),
                                 }));
    // These count 1 + 2 + 0 = 3: an unowned ball with videos adds nothing, unlike an unowned
    // character.
    store.SetString("BallThemes", ListText({
                                      Entry(0, 0, true),
                                      Entry(0, 3, true, true, 2),
                                      Entry(1, 0, false, false, 4),
                                  }));
    store.SetInt("TotalTickets", 1234);
    store.SetInt("CurrentLevel", 17);
    store.SetInt("IsNicePlatformActive", 1);
    store.SetInt("IsNicePlatformInUse", 1);
    store.SetInt("strike_count", 5);
    store.SetInt("petfectscore_count", 2);
}

// The acquisition dates are the clock's; the golden files hold a placeholder.
std::string WithoutDates(const std::string& text) {
    // The class [^"]* stops at the closing quote, so a match covers one date and leaves the rest
    // of the record intact.
    static const std::regex DATE(R"("AcquisitionDate": "[^"]*")");
    return std::regex_replace(text, DATE, R"("AcquisitionDate": "<now>")");
}

// Set BALLGAME_UPDATE_GOLDEN=1 to rewrite the files after an intended change.
TEST_F(LegacyMigration, AFullLegacySetBecomesTheGoldenRecords) {
    WriteLegacyStore(WriteFullLegacySet);
    Start();

    // Each record is compared as text, so a change of member order or formatting fails as well as
    // a changed value. The trace names the record that differs.
    for (const char* id :
         {"RankingData", "InventoryData", "WalletSaveData", "LevelProgressionData", "AlternateLevelSaveData",
          "AlternateBoardToggleState", "TutorialData", "AchievementSaveData", "PlayerNameData"}) {
        SCOPED_TRACE(id);
        const std::string written = WithoutDates(ReadText(SavePath(id)));
        const std::string goldenPath = std::string(BALLGAME_MIGRATION_GOLDEN_DIR) + "/" + id + ".json";
        // Writing comes before the comparison, so an update run compares against the file it has
        // just made. The temporary stream closes at the end of the statement, and binary mode
        // keeps line endings as they are in the record.
        if (std::getenv("BALLGAME_UPDATE_GOLDEN") != nullptr) std::ofstream(goldenPath, std::ios::binary) << written;
        EXPECT_EQ(written, ReadText(goldenPath));
    }
    EXPECT_EQ(Handler().characterSkinCount, 5) << "two for the owned character with videos";
    EXPECT_EQ(Handler().ballSkinCount, 3) << "two for the owned ball with videos, none for the unowned one";

    // The whole list is compared, so an extra, missing or reordered message fails.
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{
                  "MigrationHandler: Migrating ranking data ++++", "MigrationHandler: Migrating theme datas",
                  "MigrationHandler: Migrating player progression data", "Migration is handled."}));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());

    // The legacy keys stay as they were; the marker joins them.
    engine::Settings expected;
    // This store is never saved; it only supplies the values to compare with those read back from
    // disk.
    WriteFullLegacySet(expected);
    const engine::Settings stored = StoredSettings();
    EXPECT_EQ(stored.GetInt("IsMigratedToV2"), 1);
    for (const char* key : {"ManThemes", "BallThemes", "PlayerName"})
        EXPECT_EQ(stored.GetString(key), expected.GetString(key)) << key;
    for (const char* key : {"RankWhichLeague", "RankAim", "TotalTickets", "CurrentLevel", "strike_count"})
        EXPECT_EQ(stored.GetInt(key), expected.GetInt(key)) << key;
}

TEST_F(LegacyMigration, RunsOnceWhateverTheLegacyKeysHoldLater) {
    WriteLegacyStore(WriteFullLegacySet);
    Start();
    // Taken as raw text after the first start, to be compared with the same file after the second.
    const std::string ranking = ReadText(SavePath("RankingData"));
    // Opens the store that the first start saved and changes two keys, so the marker written by
    // that start is still in it.
    WriteLegacyStore([](engine::Settings& store) {
        store.SetInt("RankWhichLeague", 9);
        store.SetInt("TotalTickets", 1);
    });
    // Cleared so that the message looked for below can only come from the second start.
    log.Clear();

    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Migration is not needed."));
    EXPECT_EQ(ReadText(SavePath("RankingData")), ranking);
    // The amount is still that of the first start, not the 1 written in between.
    EXPECT_EQ(Saved<WalletSaveData>()->Currencies.at("1"), 1234);
}

TEST_F(LegacyMigration, ALegacyStoreWithOnlyTheCharacterListTakesEveryDefault) {
    // Page 0, index 5 is position 0 * 9 + 5 = 5 among the characters, hence Char_05 in the
    // inventory below.
    WriteLegacyStore(
        [](engine::Settings& store) { store.SetString("ManThemes", ListText({Entry(0, 5, true, true)})); });
    Start();

    const auto ranking = Saved<RankingData>();
    ASSERT_NE(ranking, nullptr);
    // No ranking key is in the store, so these are the values used for absent keys. The target is
    // 100 and the order 13, not zero.
    EXPECT_EQ(ranking->CurrentLeague, 0);
    EXPECT_EQ(ranking->TargetScore, 100);
    EXPECT_EQ(ranking->PlayerScore, 0);
    EXPECT_EQ(ranking->PlayerOrder, 13);
    EXPECT_EQ(ranking->PlayerName, "YOU");
    EXPECT_EQ(ranking->LeagueNames, tables.LeagueNames) << "a new record's tables";
    // The fixture's tables do hold a bot name, yet the migrated record leaves its own list unset.
    EXPECT_FALSE(ranking->BotNames.has_value());

    // A balance of zero is still stored as an entry under "1", so later reads by that key find it.
    EXPECT_EQ(Saved<WalletSaveData>()->Currencies, (std::map<std::string, int32_t>{{"1", 0}}));
    EXPECT_EQ(Saved<LevelProgressionData>()->currentRawBoardIndex, 0);
    EXPECT_FALSE(Saved<AlternateLevelSaveData>()->Purchased);
    EXPECT_FALSE(Saved<AlternateLevelSaveData>()->IsEnabled);
    EXPECT_FALSE(Saved<AlternateBoardToggleState>()->IsBought);
    EXPECT_FALSE(Saved<AlternateBoardToggleState>()->IsEnabled);
    EXPECT_FALSE(Saved<TutorialData>()->completed) << "level 0";
    EXPECT_EQ(Saved<PlayerNameData>(), nullptr) << "no legacy name: the name entry's own default";
    // Without any counts in the store the first four counters are 0 and the last two are 1. The
    // test with negative counts expects the same list.
    EXPECT_EQ(Progress(*Saved<AchievementSaveData>()), (std::vector<int32_t>{0, 0, 0, 0, 1, 1}));

    // The missing ball list is stored as the default one, whose first ball is owned and equipped.
    EXPECT_EQ(Describe(*Saved<InventoryData>()),
              "owned: Char_05* Ball_00* | progress: | ball: Ball_00 | character: Char_05");
    const std::string balls = StoredSettings().GetString("BallThemes");
    // Spells out the first two entries as text to pin the compact format and the member order. The
    // rest of the list is checked after parsing.
    const std::string firstTwo =
        R"({"items":[{"index":0,"type":1,"page_index":0,"state":true,"videoCount":-1,"comp":0,"name":"",)"
        R"("isSelected":true},{"index":1,"type":1,"page_index":0,"state":false,"videoCount":-1,"comp":0,)"
        R"("name":"","isSelected":false},)";
    EXPECT_EQ(balls.substr(0, firstTwo.size()), firstTwo) << "compact, members in the stored order";
    const ThemeController list = ThemeController::FromJson(balls);
    // The list may be absent after parsing, so this stops the test before the lines below
    // dereference it.
    ASSERT_TRUE(list.items);
    // Four pages of nine balls. The last entry is page 3, index 8, which is position 3 * 9 + 8 =
    // 35.
    ASSERT_EQ(list.items->size(), 36u);
    EXPECT_EQ(list.items->back(), Entry(3, 8, false, false, -1, ThemeType::Ball));
}

// One pair of legacy flags and the result expected in both records. "IsNicePlatformActive" decides
// enabled and "IsNicePlatformInUse" decides purchased, independently of each other.
struct BoardFlagsCase {
    const char* name;
    int32_t active;  // "IsNicePlatformActive"
    int32_t inUse;   // "IsNicePlatformInUse"
    bool enabled;
    bool purchased;
};

// WithParamInterface supplies the row; the fixture is built anew for each one, so no folder or log
// carries over between rows.
class LegacyBoardFlags : public LegacyMigrationFixture, public ::testing::WithParamInterface<BoardFlagsCase> {};

TEST_P(LegacyBoardFlags, OnlyTheValueOneCounts) {
    // GetParam() is static, so the lambda can call it without capturing the test.
    WriteLegacyStore([](engine::Settings& store) {
        store.SetString("ManThemes", "[]");
        store.SetInt("IsNicePlatformActive", GetParam().active);
        store.SetInt("IsNicePlatformInUse", GetParam().inUse);
    });
    Start();
    // The same two flags go into two records under different member names: Purchased here is
    // IsBought in the toggle state.
    const auto board = Saved<AlternateLevelSaveData>();
    EXPECT_EQ(board->IsEnabled, GetParam().enabled);
    EXPECT_EQ(board->Purchased, GetParam().purchased);
    const auto panel = Saved<AlternateBoardToggleState>();
    EXPECT_EQ(panel->IsEnabled, GetParam().enabled);
    EXPECT_EQ(panel->IsBought, GetParam().purchased);
}

// The values 2 and -1 are non-zero but count as off, so a plain truth test of the integer would
// fail these rows. The generator turns the row's name into the test's name, which is why names
// hold only letters.
INSTANTIATE_TEST_SUITE_P(Values, LegacyBoardFlags,
                         ::testing::Values(BoardFlagsCase{"BoughtAndOn", 1, 1, true, true},
                                           BoardFlagsCase{"TwoIsOff", 2, 1, false, true},
                                           BoardFlagsCase{"OnButNotBought", 1, 0, true, false},
                                           BoardFlagsCase{"NegativeIsNeither", -1, -1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegacyMigration, NegativeCountsBecomeZeroWithAWarningAndANegativeLevelStays) {
    // RankAim and petfectscore_count are left out, so neither appears among the warnings expected
    // below.
    WriteLegacyStore([](engine::Settings& store) {
        store.SetString("ManThemes", "[]");
        store.SetInt("RankWhichLeague", -2);
        store.SetInt("RankPlayerScore", -40);
        store.SetInt("TotalTickets", -50);
        store.SetInt("CurrentLevel", -3);
        store.SetInt("strike_count", -1);
    });
    Start();

    EXPECT_EQ(Saved<RankingData>()->CurrentLeague, 0);
    EXPECT_EQ(Saved<RankingData>()->PlayerScore, 0);
    EXPECT_EQ(Saved<WalletSaveData>()->Currencies.at("1"), 0);
    // The level is the exception to the clamping: the record keeps -3, while the Games Won count
    // derived from it is taken as 0.
    EXPECT_EQ(Saved<LevelProgressionData>()->currentRawBoardIndex, -3) << "the boards clamp it when they build";
    EXPECT_FALSE(Saved<TutorialData>()->completed);
    // The warnings come in the order in which the keys are migrated: ranking, wallet, level, then
    // counters.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"MigrationHandler: RankWhichLeague holds -2, below 0; migrated as 0",
                                        "MigrationHandler: RankPlayerScore holds -40, below 0; migrated as 0",
                                        "MigrationHandler: TotalTickets holds -50, below 0; migrated as 0",
                                        "MigrationHandler: CurrentLevel holds -3, below 0; Games Won migrated as 0",
                                        "MigrationHandler: strike_count holds -1, below 0; migrated as 0"}));
    EXPECT_EQ(Progress(*Saved<AchievementSaveData>()), (std::vector<int32_t>{0, 0, 0, 0, 1, 1}));
    // Clamped values count as a finished migration, so the next start does not repeat it.
    EXPECT_EQ(StoredSettings().GetInt("IsMigratedToV2"), 1);
}

TEST_F(LegacyMigration, AFailedSaveLeavesTheMarkerUnwrittenAndTheNextStartMigratesAgain) {
    WriteLegacyStore(WriteFullLegacySet);
    // A folder where the wallet's file belongs: its write fails.
    std::filesystem::create_directories(SavePath("WalletSaveData"));
    // Start() itself asserts that the gate opens, so a failed save must not keep the game waiting.
    Start();

    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "MigrationHandler: Saving WalletSaveData failed; the legacy data stays for the next start"));
    EXPECT_NE(Saved<LevelProgressionData>(), nullptr) << "the saves after the failed one are still made";
    EXPECT_NE(Saved<AlternateLevelSaveData>(), nullptr);
    // The key is absent, not zero. It may appear only once the saves have succeeded, as otherwise
    // the failed record would be lost for good.
    EXPECT_FALSE(StoredSettings().HasKey("IsMigratedToV2"));

    // remove() deletes a folder only when it is empty, which this one still is because the write
    // to it failed.
    std::filesystem::remove(SavePath("WalletSaveData"));
    log.Clear();
    // The legacy keys are untouched, so this start can build the wallet again from TotalTickets.
    Start();
    EXPECT_EQ(Saved<WalletSaveData>()->Currencies.at("1"), 1234);
    EXPECT_EQ(StoredSettings().GetInt("IsMigratedToV2"), 1);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// A pair of legacy lists with the inventory and counts they must give. The counts add one for an
// owned skin and one for its video progress, so a single entry can count twice.
struct SkinCase {
    const char* name;
    std::vector<ThemeItem> characters;  // "ManThemes"
    std::vector<ThemeItem> balls;       // "BallThemes"
    const char* inventory;              // Describe of the saved record
    int32_t characterSkins;
    int32_t ballSkins;
};

// Lets the test framework print a failing row by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const SkinCase& row) { return out << row.name; }

class LegacySkins : public LegacyMigrationFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(LegacySkins, MapByPageAndIndexOntoTheCatalogueOrder) {
    // The ball entries keep Entry()'s default type Man and still become balls, so the key a list
    // is stored under decides its kind, not the entry's type.
    WriteLegacyStore([](engine::Settings& store) {
        store.SetString("ManThemes", ListText(GetParam().characters));
        store.SetString("BallThemes", ListText(GetParam().balls));
    });
    Start();
    // Entries are placed by page * 9 + index among the catalogue items of their own kind. The
    // fixture interleaves characters and balls, so counting over the whole catalogue would pick
    // other skins.
    const auto inventory = Saved<InventoryData>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(Describe(*inventory), GetParam().inventory);
    EXPECT_EQ(Handler().characterSkinCount, GetParam().characterSkins);
    EXPECT_EQ(Handler().ballSkinCount, GetParam().ballSkins);
}

// With 14 characters and 10 balls, character (1,4) is position 13, the last one, and (1,5) is 14,
// past the end. Ball (1,0) is position 9, Ball_09, while (1,1) is 10 and is skipped. Skipped
// entries do not count either. When two entries share a place the later one is ignored whole, so
// its 5 videos give no progress.
INSTANTIATE_TEST_SUITE_P(
    Lists, LegacySkins,
    ::testing::Values(
        SkinCase{"PageOneIndexFourIsTheFourteenthCharacter",
                 {Entry(1, 4, true, true)},
                 {Entry(0, 1, true, true)},
                 "owned: Char_13* Ball_01* | progress: | ball: Ball_01 | character: Char_13",
                 1,
                 1},
        SkinCase{"PageThreeOfCharactersAndIndicesPastTheCatalogueAreSkipped",
                 {Entry(3, 0, true), Entry(1, 5, true)},
                 {Entry(1, 0, true), Entry(1, 1, true), Entry(3, 8, true)},
                 "owned: Ball_09 | progress: | ball: - | character: -",
                 0,
                 1},
        SkinCase{"AnUnownedCharacterWithVideosGetsProgressAnUnownedBallNothing",
                 {Entry(0, 3, false, false, 3)},
                 {Entry(0, 3, false, false, 3)},
                 "owned: | progress: Char_03 0/3 | ball: - | character: -",
                 1,
                 0},
        SkinCase{"AnOwnedSelectedSkinWithVideosGetsBothAndCountsTwice",
                 {Entry(0, 1, true, true, 1)},
                 {Entry(0, 2, true, true, 2)},
                 "owned: Char_01* Ball_02* | progress: Char_01 0/1 Ball_02 0/2 | ball: Ball_02 | character: Char_01",
                 2,
                 2},
        SkinCase{"TheFirstEntryOfAPlaceCounts",
                 {Entry(0, 0, true), Entry(0, 0, false, false, 5)},
                 {},
                 "owned: Char_00 | progress: | ball: - | character: -",
                 1,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One raw text placed under one of the two list keys, with the inventory, error and stored text
// that must follow.
struct ListCase {
    const char* name;
    const char* key;
    const char* text;
    const char* inventory;  // Describe of the saved record; empty: none saved
    const char* error;      // an error line; empty: none
    bool storesDefault;     // the key receives the default list
};

std::ostream& operator<<(std::ostream& out, const ListCase& row) { return out << row.name; }

class LegacySkinLists : public LegacyMigrationFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(LegacySkinLists, FallBackOrStopAsTheOlderVersionRead) {
    const ListCase& row = GetParam();
    WriteLegacyStore([&row](engine::Settings& store) {
        // Both keys first get a valid list, then the row replaces one. The other keeps giving
        // Char_02 or Ball_04, which shows that a bad list does not spoil its neighbour.
        store.SetString("ManThemes", ListText({Entry(0, 2, true, true)}));
        store.SetString("BallThemes", ListText({Entry(0, 4, true, true)}));
        store.SetString(row.key, row.text);
    });
    Start();

    const auto inventory = Saved<InventoryData>();
    if (*row.inventory == '\0') {
        EXPECT_EQ(inventory, nullptr);
    } else {
        ASSERT_NE(inventory, nullptr);
        EXPECT_EQ(Describe(*inventory), row.inventory);
    }
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    if (*row.error == '\0') {
        EXPECT_TRUE(errors.empty());
    } else {
        // Exactly one error is allowed. Only its beginning is compared, since the row holds just
        // the fixed part of the message.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].substr(0, std::string_view(row.error).size()), row.error);
    }
    const std::string stored = StoredSettings().GetString(row.key);
    if (row.storesDefault) {
        const ThemeController list = ThemeController::FromJson(stored);
        ASSERT_TRUE(list.items);
        // The default lists have nine entries a page: three pages of characters make 27 and four
        // pages of balls make 36.
        EXPECT_EQ(list.items->size(), std::string_view(row.key) == "ManThemes" ? 27u : 36u);
    } else {
        // A text that cannot be parsed stays in the store even though the inventory was built from
        // the default list.
        EXPECT_EQ(stored, row.text) << "the key is not rewritten";
    }
    // Unlike a failed save, unreadable lists still end in the marker, even in the rows where no
    // inventory is saved.
    EXPECT_EQ(StoredSettings().GetInt("IsMigratedToV2"), 1) << "the same lists would stop the step again";
}

// The rows fall into four outcomes. Text that fails to parse logs an error and uses the default
// list without storing it; 3000000000 belongs here because it exceeds the int32 limit of
// 2147483647. Valid JSON whose items are absent or null stops the step, and no inventory is saved.
// A bare "[]" gives the default list and stores it. An object with an empty items array is a real,
// empty list, so no character is owned. A missing index reads as 0, giving Char_00.
INSTANTIATE_TEST_SUITE_P(
    Texts, LegacySkinLists,
    ::testing::Values(
        ListCase{"NotJson", "ManThemes", "{\"items\":[",
                 "owned: Char_00* Ball_04* | progress: | ball: Ball_04 | character: Char_00",
                 "MigrationHandler: ManThemes data could not be parsed from the key-value preferences (", false},
        ListCase{"AnArrayOfNumbers", "BallThemes", "[1,2]",
                 "owned: Char_02* Ball_00* | progress: | ball: Ball_00 | character: Char_02",
                 "MigrationHandler: BallThemes data could not be parsed", false},
        ListCase{"ItemsNotAnArray", "ManThemes", R"({"items":{"index":0}})",
                 "owned: Char_00* Ball_04* | progress: | ball: Ball_04 | character: Char_00",
                 "MigrationHandler: ManThemes data could not be parsed", false},
        ListCase{"AMemberOfTheWrongKind", "ManThemes", R"({"items":[{"index":"0","state":true}]})",
                 "owned: Char_00* Ball_04* | progress: | ball: Ball_04 | character: Char_00",
                 "MigrationHandler: ManThemes data could not be parsed", false},
        ListCase{"ACountPastInt32", "BallThemes", R"({"items":[{"videoCount":3000000000}]})",
                 "owned: Char_02* Ball_00* | progress: | ball: Ball_00 | character: Char_02",
                 "MigrationHandler: BallThemes data could not be parsed", false},
        ListCase{"TooDeep", "BallThemes",
                 "{\"items\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]"
                 "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
                 "owned: Char_02* Ball_00* | progress: | ball: Ball_00 | character: Char_02",
                 "MigrationHandler: BallThemes data could not be parsed", false},
        ListCase{"ItemsAbsentStopTheStep", "BallThemes", R"({"list":[]})", "",
                 "MigrationHandler: Theme data could not be parsed from the key-value preferences", false},
        ListCase{"ItemsNullStopTheStep", "ManThemes", R"({"items":null})", "",
                 "MigrationHandler: Theme data could not be parsed from the key-value preferences", false},
        ListCase{"NoItems", "ManThemes", R"({"items":[]})",
                 "owned: Ball_04* | progress: | ball: Ball_04 | character: -", "", false},
        ListCase{"UnknownMembersAndMissingOnesAreLeftAlone", "ManThemes",
                 R"({"items":[{"page_index":0,"state":true,"isSelected":true,"colour":"red"}]})",
                 "owned: Char_00* Ball_04* | progress: | ball: Ball_04 | character: Char_00", "", false},
        ListCase{"EmptyText", "ManThemes", "",
                 "owned: Char_00* Ball_04* | progress: | ball: Ball_04 | character: Char_00", "", true},
        ListCase{"EmptyList", "BallThemes", "[]",
                 "owned: Char_02* Ball_00* | progress: | ball: Ball_00 | character: Char_02", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

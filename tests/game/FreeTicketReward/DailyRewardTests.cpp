// The daily reward: once per local calendar day, granted through the buses to the real
// inventory, and its data file.
#include "tests/engine/platform/TempDirectory.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Core/ManualUtcClock.h"
#include "tests/game/Inventory/TestCatalogue.h"
#include "tests/game/Monetization/FakeMonetizationService.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

#include "game/Content/ContentError.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/FreeTicketReward/DailyRewardConfig.h"
#include "game/FreeTicketReward/DailyRewardConfigFile.h"
#include "game/FreeTicketReward/DailyRewardService.h"
#include "game/FreeTicketReward/DailyRewardState.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Query/QueryService.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::test {
namespace {

using engine::LogLevel;

// Cases are written in local time because the rule under test compares local calendar days;
// seconds are fixed at zero.
DateTime Local(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
}

// The service on the real bus with in-memory saves, tickets of 50 then 5 a day, no items.
struct DailyRewardRig {
    DailyRewardRig() {
        catalogue.Ball("Ball_Red", true, 0).Ball("Ball_Blue", false, 500).Character("Char_Rookie", true, 0);
        // Two entries make two currency events per grant, 50 first and 5 last. The tests rely on
        // this: a grant counts 2, and the last event seen carries 5.
        config.DailyCurrencyRewards = {{.Currency = {&catalogue.ticket, 50}}, {.Currency = {&catalogue.ticket, 5}}};
    }

    // The service as the root scope makes it, with the last grant at `lastGrant` (none: no file)
    // and the clock at `now`; the load completes at the next frame.
    void Create(std::optional<DateTime> lastGrant, DateTime now) {
        if (lastGrant) {
            DailyRewardState state;
            state.LastGrantDate = *lastGrant;
            saves.WriteFile(state);
        }
        // The clock holds UTC, so the local time of a case is converted here, and the service has
        // to turn it back into local time to find the day.
        clock.now = now.ToUniversalTime();
        service.Construct(events, saves, config, clock);
    }

    void Step() { frame.StepFrame(0.1); }
    // Counts currency events, not tickets: one grant of the default config gives 2, not 55.
    int Granted() const { return credits.count; }
    // Needs a state file to exist, since the result of the read is dereferenced unchecked. Call it
    // after a grant or after Create with a last grant.
    DateTime StoredDate() { return saves.ReadFile<DailyRewardState>()->LastGrantDate; }

    engine::LogCapture log;
    testing::TestCatalogue catalogue;
    DailyRewardConfig config;
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    ManualUtcClock clock;
    engine::test::TestWorld frame;
    EventCounter<CurrencyAddedEvent> credits{events};
    // Declared last so that it is destroyed first, while the buses, saves, config and clock given
    // to Construct still exist.
    DailyRewardService service;
};

class DailyRewardTest : public ::testing::Test, protected DailyRewardRig {};

struct DayCase {
    const char* name;
    std::optional<DateTime> lastGrant;
    DateTime now;
    bool grants;
};

// The date decides, not the time elapsed: 23:59 to 00:01 is two minutes but a new day, while 00:01
// to 23:59 on one date is nearly 24 hours and grants nothing. With the clock set back, 1 March
// differs from the stored 2 March but is not later, so it does not count as a new day.
TEST_F(DailyRewardTest, GrantsOnTheFirstLaunchOfEachLocalDayOnly) {
    const std::vector<DayCase> cases{
        {"no state file", std::nullopt, Local(2025, 3, 2, 10, 0), true},
        {"yesterday 23:59, today 00:01", Local(2025, 3, 1, 23, 59), Local(2025, 3, 2, 0, 1), true},
        {"earlier today", Local(2025, 3, 2, 0, 1), Local(2025, 3, 2, 23, 59), false},
        {"clock set back a day", Local(2025, 3, 2, 9, 0), Local(2025, 3, 1, 9, 0), false},
        {"a week later", Local(2025, 3, 2, 9, 0), Local(2025, 3, 9, 8, 0), true},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps credits, save counts and the stored file from carrying
        // over into the next one.
        DailyRewardRig test;
        test.Create(c.lastGrant, c.now);
        test.Step();
        test.service.CheckAndGiveDailyRewards();
        EXPECT_EQ(test.Granted(), c.grants ? 2 : 0);
        if (c.grants) {
            EXPECT_EQ(test.credits.last.Cost.Cost, 5) << "in list order";
            // Dates are compared without their time of day, so the test does not fix which time
            // within the day is stored.
            EXPECT_EQ(test.StoredDate().Date().Ticks(), c.now.Date().Ticks());
            EXPECT_EQ(test.saves.SaveCount<DailyRewardState>(), 1);
        } else {
            // The file that Create writes for a case does not count as a save, so 0 means the
            // service itself stored nothing.
            EXPECT_EQ(test.saves.SaveCount<DailyRewardState>(), 0);
        }
        // A second check in the same launch grants nothing more.
        test.service.CheckAndGiveDailyRewards();
        EXPECT_EQ(test.Granted(), c.grants ? 2 : 0);
    }
}

TEST_F(DailyRewardTest, ACheckBeforeTheLoadRunsOnceWhenItCompletes) {
    // Loads must be held before Create, because constructing the service starts the load.
    saves.HoldLoads();
    Create(Local(2025, 3, 1, 12, 0), Local(2025, 3, 2, 12, 0));
    // Both checks come before the load and are remembered as one: after the release there are 2
    // credits and one save, not 4 credits and two saves.
    service.CheckAndGiveDailyRewards();
    service.CheckAndGiveDailyRewards();
    Step();
    EXPECT_FALSE(service.IsLoaded());
    EXPECT_EQ(Granted(), 0);
    saves.ReleaseLoads();
    Step();
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(Granted(), 2);
    EXPECT_EQ(saves.SaveCount<DailyRewardState>(), 1);
}

TEST_F(DailyRewardTest, AnEmptyConfigStillStoresTheDate) {
    // The config is emptied before Create hands it to the service. The date is stored even though
    // nothing was granted, so the day counts as used.
    config = {};
    Create(std::nullopt, Local(2025, 3, 2, 10, 0));
    Step();
    service.CheckAndGiveDailyRewards();
    EXPECT_EQ(Granted(), 0);
    EXPECT_EQ(StoredDate().Date().Ticks(), Local(2025, 3, 2, 0, 0).Ticks());
}

// The real inventory refuses the item it owns with its warning; the tickets and the other item
// are granted, the new item equipped, and the date stored.
TEST_F(DailyRewardTest, AnOwnedItemIsRefusedAndTheRestIsStillGranted) {
    MigrationHandler migration;  // no migration runs: its gate stays open
    InventoryService inventory;
    inventory.Construct(saves, events, queries, catalogue.items, migration, frame.scheduler);
    engine::Task<void> initialization = inventory.InitializeAsync();
    // Initialization takes a number of frames. The limit of 20 turns one that does not finish into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && !inventory.IsInitialized(); ++i) Step();
    ASSERT_TRUE(inventory.IsInitialized());
    // The owned Ball_Red stands first, so Ball_Blue arriving shows that a refusal does not end the
    // list.
    config.DailyItemRewards = {{.Item = catalogue.Item("Ball_Red")}, {.Item = catalogue.Item("Ball_Blue")}};

    Create(std::nullopt, Local(2025, 3, 2, 10, 0));
    Step();
    service.CheckAndGiveDailyRewards();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Item Ball_Red already in inventory"));
    EXPECT_EQ(Granted(), 2);
    using namespace Inventory::Queries;
    EXPECT_TRUE(queries.Query<HasItemResponse>(HasItemRequest{.ItemId = "Ball_Blue"}).HasItem);
    const auto equipped = queries.Query<GetEquippedItemResponse>(
        GetEquippedItemRequest{.ItemType = ItemType::BallSkin});
    ASSERT_NE(equipped.Item, nullptr);
    EXPECT_EQ(equipped.Item->ItemId(), "Ball_Blue");
    EXPECT_EQ(StoredDate().Date().Ticks(), Local(2025, 3, 2, 0, 0).Ticks());
}

// An error of "*" accepts whatever message a ContentError carries, for the case where the text
// comes from parsing broken JSON. Other non-empty errors must match exactly, after the file's
// path.
struct FileCase {
    const char* name;
    const char* text;
    const char* error;  // empty: loads
};

TEST(DailyRewardConfigFile, ReadsTicketsAndCatalogueItemsAndNamesWhatIsWrong) {
    testing::TestCatalogue catalogue;
    catalogue.Ball("Ball_Red", true, 0).Ball("Ball_Blue", false, 500);
    const std::vector<FileCase> cases{
        {"both lists", R"({"currencies": [{"currency": "1", "amount": 50}], "items": ["Ball_Blue"]})", ""},
        {"lists left out", "{}", ""},
        {"not an object", "[]", "the file must hold an object"},
        {"currencies not a list", R"({"currencies": 5})", "currencies must be a list"},
        {"unknown currency", R"({"currencies": [{"currency": "2", "amount": 5}]})",
         "currencies[0].currency \"2\" is not a known currency (\"1\")"},
        {"amount of 0", R"({"currencies": [{"currency": "1", "amount": 0}]})",
         "currencies[0].amount must be above 0, not 0"},
        {"unknown item", R"({"items": ["Ball_Red", "Ball_Pink"]})",
         "items[1] \"Ball_Pink\" is not an item of the catalogue"},
        {"not JSON", "{", "*"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TempDirectory directory;
        const std::filesystem::path file = directory / DailyRewardConfigFile::FILE_NAME;
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before Load opens it.
        std::ofstream(file) << c.text;
        try {
            const auto config = DailyRewardConfigFile::Load(file, catalogue.ticket, catalogue.items);
            // Reached when Load returns, so a case that expects an error fails here if nothing was
            // thrown. The catch block below holds the opposite check, for a case that should have
            // loaded.
            EXPECT_STREQ(c.error, "");
            if (std::string_view(c.name) == "both lists") {
                ASSERT_EQ(config->DailyCurrencyRewards.size(), 1u);
                EXPECT_EQ(config->DailyCurrencyRewards[0].Currency.Cost, 50);
                // Compared by address: the loaded reward must point at the catalogue's own
                // currency object, not at an equal copy.
                EXPECT_EQ(config->DailyCurrencyRewards[0].Currency.Currency, &catalogue.ticket);
                ASSERT_EQ(config->DailyItemRewards.size(), 1u);
                EXPECT_EQ(config->DailyItemRewards[0].Item, catalogue.Item("Ball_Blue"));
            }
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(std::string_view(c.error), "") << message;
            if (std::string_view(c.error) != "*") {
                EXPECT_EQ(message, file.string() + ": " + c.error);
            }
        }
    }
}

TEST(DailyRewardConfigFile, TheGamesFileLoads) {
    testing::TestCatalogue catalogue;
    // Reads the shipped data rather than a written sample. An item id that the catalogue does not
    // hold would throw, as in the "unknown item" case above.
    EXPECT_NO_THROW(DailyRewardConfigFile::Load(AssetsDirectory() / DailyRewardConfigFile::FILE_NAME, catalogue.ticket,
                                                catalogue.items));
}

}  // namespace
}  // namespace game::test

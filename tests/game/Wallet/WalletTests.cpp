/*
 * Checks the wallet's rules from outside: credits and debits go in as events, questions as
 * queries, and the results are read from the balance, the recorded announcements, the save file
 * and the log. An announcement holds the currency id, the new amount and the change, which is 0
 * for a load. StartWithBalance loads a prepared file and then clears the records, so a test sees
 * just its own effects. Tests about loading call StartWallet themselves to see the announcements
 * of the load.
 */
#include "tests/game/Wallet/WalletFixture.h"

#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Wallet/WalletSaveData.h"

#include "engine/tasks/Detach.h"

#include <limits>

namespace game::test {
namespace {

using Changes = std::vector<CurrencyChangedArgs>;
using engine::LogLevel;

class WalletTest : public WalletFixture {
protected:
    // A wallet holding `balance` tickets, loaded from its file.
    void StartWithBalance(int32_t balance) {
        // Putting the file in place does not count as a save, and loading a valid ticket balance
        // writes nothing, so SaveCount starts at 0 for the test.
        saves.WriteFile(WalletSaveData{.Currencies = {{"1", balance}}});
        StartWallet();
        Frame();
        ASSERT_TRUE(manager->IsReady());
        // Drops the announcement and log lines of the load itself.
        changes.clear();
        log.Clear();
    }

    bool CanRemove(int32_t amount) {
        return queries.Query<CanRemoveCurrencyResponse>(CanRemoveCurrencyRequest{.Cost = Tickets(amount)}).CanRemove;
    }
};

TEST_F(WalletTest, FirstStartGivesTheDefaultAmountAnnouncedOnceAndSavedOnce) {
    StartWallet();
    Frame();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Balance(), 100);
    // The default arrives like a loaded amount, with a change of 0 and not of 100.
    EXPECT_EQ(changes, (Changes{{"1", 100, 0}}));
    EXPECT_EQ(saves.SaveCount<WalletSaveData>(), 1);
    EXPECT_EQ(SavedBalance(), 100);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saving currency: 1 1"));
}

TEST_F(WalletTest, CreditsAreAnnouncedBeforeTheyAreSavedAndLogged) {
    StartWithBalance(50);
    // -1 stands for a listener that was never called, which 0 saves could not be told from.
    int savesSeen = -1;
    auto seeSaves = [&](const CurrencyChangedArgs&) { savesSeen = saves.SaveCount<WalletSaveData>(); };
    engine::Subscription early = events.Subscribe<CurrencyChangedEvent>(
        engine::Delegate<void(const CurrencyChangedArgs&)>::Bind(seeSaves));

    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(200)});
    EXPECT_EQ(Balance(), 250);
    EXPECT_EQ(savesSeen, 0) << "listeners see the new balance before the save starts";
    EXPECT_EQ(SavedBalance(), 250);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Currency 1 added 200 to 250"));

    // A level that pays nothing still announces, saves and logs.
    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(0)});
    // 50 + 200 = 250, then 250 + 0. Two credits give two announcements and two saves.
    EXPECT_EQ(changes, (Changes{{"1", 250, 200}, {"1", 250, 0}}));
    EXPECT_EQ(saves.SaveCount<WalletSaveData>(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Currency 1 added 0 to 250"));
}

TEST_F(WalletTest, SpendingFollowsTheAskThenPublishProtocol) {
    StartWithBalance(120);
    // The limit is inclusive: with 120 tickets, 121 is refused and 120 is allowed.
    EXPECT_FALSE(CanRemove(121));
    EXPECT_TRUE(CanRemove(120));

    // Success is false here and the debit still goes through, so the wallet judges by the balance
    // and not by this flag.
    events.Publish<CurrencyRemovedEvent>({.Cost = Tickets(120), .Success = false});
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(SavedBalance(), 0);
    EXPECT_EQ(changes, (Changes{{"1", 0, -120}}));

    // A debit that was refused and is published anyway changes nothing, silently.
    events.Publish<CurrencyRemovedEvent>({.Cost = Tickets(1), .Success = false});
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(changes.size(), 1u);
    // Still the one save of the first debit.
    EXPECT_EQ(saves.SaveCount<WalletSaveData>(), 1);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

TEST_F(WalletTest, NegativeAmountsAreRefusedAndSumsSaturate) {
    // Leaves room for exactly 5 more, so that a credit of 10 would overflow int32_t.
    StartWithBalance(std::numeric_limits<int32_t>::max() - 5);
    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(-10)});
    events.Publish<CurrencyRemovedEvent>({.Cost = Tickets(-10)});
    EXPECT_FALSE(CanRemove(-10));
    EXPECT_EQ(Balance(), std::numeric_limits<int32_t>::max() - 5);
    EXPECT_TRUE(changes.empty());
    // The list is complete: the event handlers warn once each, while the refused query logs no
    // warning.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Currency 1 credit of -10 refused: the amount is negative",
                                        "Currency 1 debit of -10 refused: the amount is negative"}));

    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(10)});
    EXPECT_EQ(Balance(), std::numeric_limits<int32_t>::max());
    // The announced change is the 5 that fitted, not the 10 asked for, so old balance plus change
    // still gives the new one.
    EXPECT_EQ(changes, (Changes{{"1", std::numeric_limits<int32_t>::max(), 5}}));
}

TEST_F(WalletTest, UnknownCurrenciesAreDroppedAndAnsweredAsInvalid) {
    StartWithBalance(10);
    // Not in the manager's list and not in the file, so the wallet has no entry for it.
    CurrencyDataSO gems{"9", "Gem", 5};
    events.Publish<CurrencyAddedEvent>({.Cost = {.Currency = &gems, .Cost = 3}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Currency 9 not initialized!"));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(saves.SaveCount<WalletSaveData>(), 0);

    // Even a cost of 0 is refused: the answer depends on the currency being known, not only on the
    // amount.
    EXPECT_FALSE(queries.Query<CanRemoveCurrencyResponse>(CanRemoveCurrencyRequest{.Cost = {&gems, 0}}).CanRemove);
    EXPECT_EQ(queries.Query<GetCurrencyAmountResponse>(GetCurrencyAmountRequest{"9"}).Amount, 0);
    EXPECT_EQ(queries.Query<GetCurrencyAmountResponse>(GetCurrencyAmountRequest{"1"}).Amount, 10);
    EXPECT_EQ(queries.Query<GetCurrencyNameResponse>(GetCurrencyNameRequest{"1"}).CurrencyName, "Ticket");
    EXPECT_EQ(queries.Query<GetCurrencyNameResponse>(GetCurrencyNameRequest{"9"}).CurrencyName, "invalid_currency");
}

TEST_F(WalletTest, ASavedMapLoadsEntryByEntryInMapOrder) {
    // Written in the order 7, 1, 3, but the map sorts its string keys, so loading goes 1, 3, 7.
    saves.WriteFile(WalletSaveData{.Currencies = {{"7", 3}, {"1", 250}, {"3", -4}}});
    StartWallet();
    Frame();
    EXPECT_EQ(changes, (Changes{{"1", 250, 0}, {"3", 0, 0}, {"7", 3, 0}}));
    std::vector<std::string> lines = log.Messages(LogLevel::Info);
    // This line comes from the migration check, not from the wallet, and would upset the exact
    // comparison.
    std::erase(lines, "Migration is not needed.");
    EXPECT_EQ(lines, (std::vector<std::string>{"Currency 1 loaded with amount 250", "Currency 3 loaded with amount 0",
                                               "Currency 7 loaded with amount 3", "Saving currency: 3 1"}));
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"Currency 3 loaded with negative amount -4; raised to 0"}));
    // The raised amount is written back, so the file no longer holds -4.
    EXPECT_EQ(saves.ReadFile<WalletSaveData>()->Currencies.at("3"), 0);
}

// An unreadable file loads as an empty map; without its currency the wallet would drop every
// later credit.
TEST_F(WalletTest, ALoadedMapWithoutAKnownCurrencyStartsItAtItsDefault) {
    saves.WriteFile(WalletSaveData{.Currencies = {{"7", 3}}});
    StartWallet();
    Frame();
    // Loaded entries are announced first; the missing currency follows with its default.
    EXPECT_EQ(changes, (Changes{{"7", 3, 0}, {"1", 100, 0}}));
    EXPECT_EQ(SavedBalance(), 100);
    events.Publish<CurrencyAddedEvent>({.Cost = Tickets(20)});
    EXPECT_EQ(Balance(), 120);
}

TEST_F(WalletTest, NothingIsReadWhileAMigrationRuns) {
    saves.WriteFile(WalletSaveData{.Currencies = {{"1", 42}}});
    migration.isMigrating = true;
    StartWallet();
    // Several frames pass, to show that the wallet keeps waiting and does not just start late.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(saves.FileReads<WalletSaveData>(), 0);

    // The migration writes the record; the wallet then loads it from the cache.
    auto migrated = std::make_shared<WalletSaveData>();
    // Differs from the 42 in the file, so the final balance tells which record was loaded.
    migrated->Currencies = {{"1", 77}};
    engine::Detach(saves.Save(migrated));
    // Cleared only after the new record is saved; otherwise the wallet could load the old 42.
    migration.isMigrating = false;
    Frame();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Balance(), 77);
    EXPECT_EQ(saves.FileReads<WalletSaveData>(), 0);
}

}  // namespace
}  // namespace game::test

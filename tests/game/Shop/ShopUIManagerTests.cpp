// The shop's cells and what a click on one does: equip, buy with tickets, and the spender
// protocol's failures.
#include "tests/game/Shop/ShopFixture.h"

#include "game/Player/StorePlayerBallHandler.h"
#include "game/Player/StorePlayerSkinHandler.h"
#include "game/Shop/UI/ShopTabPage.h"

#include "engine/ui/Text.h"

namespace game::test {
namespace {

using Status = ShopItemUI::Status;
using engine::LogLevel;

// The figure of a cell's badge: "LockedCurrency" (the price) or "LockedReward" (the progress).
std::string Figure(ShopItemUI& cell, const char* badge) {
    // A cell without that child reads as "none", so a missing figure shows up as a plain string
    // mismatch in the assertion instead of a null dereference.
    engine::GameObject* figure = cell.GetGameObject().FindByPath(std::string(badge) + "/Figure");
    return figure ? figure->GetComponent<engine::Text>()->GetText() : "none";
}

// The ids come in cell order and a cell without item data reads as "none", so one vector
// comparison checks the number of cells, their order and their contents together.
std::vector<std::string> Shown(const ShopTabPage& page) {
    std::vector<std::string> ids;
    for (const auto& cell : page.ItemUIs()) ids.push_back(cell->ItemData() ? cell->ItemData()->ItemId() : "none");
    return ids;
}

TEST_F(ShopFixture, AtAFirstStartTheDefaultsAreSelectedEveryOtherSkinLockedAndAdvertisementSkinsAtZero) {
    Start(100);
    // Filled at start, before the shop is first opened.
    EXPECT_EQ(Cell("Ball_Red").CurrentStatus(), Status::Selected);
    EXPECT_EQ(Cell("Char_Rookie").CurrentStatus(), Status::Selected);
    for (const char* id : {"Ball_Blue", "Ball_Green", "Ball_Gold", "Char_Ninja"})
        EXPECT_EQ(Cell(id).CurrentStatus(), Status::Locked) << id;
    // A locked cell uses one of two badges, so both sides are checked: the badge that applies by
    // its text, the other by being inactive. Ball_Gold has no progress yet and reads 0/2.
    EXPECT_EQ(Figure(Cell("Ball_Blue"), "LockedCurrency"), "500");
    EXPECT_FALSE(Find("BallSkinsCell_1")->FindChild("LockedReward")->ActiveSelf());
    EXPECT_EQ(Figure(Cell("Ball_Gold"), "LockedReward"), "0/2");
    EXPECT_FALSE(Cell("Ball_Gold").GetGameObject().FindChild("LockedCurrency")->ActiveSelf());
    // These two are asserts because the lines after them dereference the data and index its first
    // record; going on after a failure would crash the run.
    ASSERT_NE(inventory.Data(), nullptr);
    ASSERT_EQ(inventory.Data()->RewardProgresses.size(), 1u) << "the refresh made the advertisement skin's record";
    EXPECT_EQ(inventory.Data()->RewardProgresses[0].ItemId, "Ball_Gold");

    auto pages = shopScene.FindComponents<ShopTabPage>();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Shown(*pages[0]), (std::vector<std::string>{"Ball_Red", "Ball_Blue", "Ball_Green", "Ball_Gold"}));
    EXPECT_EQ(Shown(*pages[1]), (std::vector<std::string>{"Char_Rookie", "Char_Ninja"}));

    EXPECT_FALSE(manager->IsOpen());
    Open();
    EXPECT_TRUE(manager->IsOpen());
    EXPECT_EQ(shopScene.FindComponent<StorePlayerBallHandler>()->CurrentSkinInstance()->Name(), "Ball_Red");
    EXPECT_EQ(shopScene.FindComponent<StorePlayerSkinHandler>()->CurrentSkinInstance()->Name(), "Char_Rookie");
}

// One row of the balance table: name becomes the suffix of the test's name, tickets is the balance
// before the click, bought the expected outcome.
struct Purchase {
    const char* name;
    int32_t tickets;
    bool bought;
};

class ShopPurchaseTest : public ShopFixture, public ::testing::WithParamInterface<Purchase> {};

// Ball_Blue costs 500.
TEST_P(ShopPurchaseTest, BuysOnlyWhatTheWalletCoversTakingThePriceAndEquipping) {
    const Purchase& purchase = GetParam();
    Start(purchase.tickets);
    Open();
    // The counters are created and the log cleared after Start and Open, so that what they hold at
    // the end was caused by the click.
    EventCounter<BallSkinBuySuccessEvent> announced(events);
    EventCounter<CurrencyRemovedEvent> debits(events);
    log.Clear();
    Click(Cell("Ball_Blue"));

    if (!purchase.bought) {
        // The whole log is compared, so a refusal must write this one line and no error besides.
        // With 499 tickets against a price of 500 the balance stays 499.
        EXPECT_EQ(log.Lines(),
                  (std::vector<engine::LogLine>{{LogLevel::Info, "Not enough currency to purchase this item!"}}));
        EXPECT_EQ(Balance(), purchase.tickets);
        EXPECT_EQ(debits.count, 0);
        EXPECT_FALSE(Owns("Ball_Blue"));
        EXPECT_EQ(Cell("Ball_Blue").CurrentStatus(), Status::Locked);
        EXPECT_EQ(announced.count, 0);
        return;
    }
    // The exact balance is enough: 500 - 500 leaves 0, and 800 - 500 leaves 300. The saved wallet
    // is read as well, because a debit kept in memory alone would be lost at the next start.
    EXPECT_EQ(Balance(), purchase.tickets - 500);
    EXPECT_EQ(saves.ReadFile<WalletSaveData>()->Currencies.at("1"), purchase.tickets - 500);
    EXPECT_EQ(debits.count, 1);
    EXPECT_TRUE(Owns("Ball_Blue"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), "Ball_Blue");
    EXPECT_EQ(Cell("Ball_Blue").CurrentStatus(), Status::Selected);
    EXPECT_EQ(Cell("Ball_Red").CurrentStatus(), Status::UnSelected);
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchased and equipped item: Ball_Blue for 500 Ticket"));
    EXPECT_EQ(shopScene.FindComponent<StorePlayerBallHandler>()->CurrentSkinInstance()->Name(), "Ball_Blue");

    Click(Cell("Ball_Blue"));  // owned now: equipped again, not bought again
    EXPECT_EQ(Balance(), purchase.tickets - 500);
    EXPECT_EQ(announced.count, 1);
}

// 500 and 499 stand on the two sides of the price, which pins the comparison to the single ticket.
INSTANTIATE_TEST_SUITE_P(Balances, ShopPurchaseTest,
                         ::testing::Values(Purchase{"ExactBalance", 500, true}, Purchase{"Covered", 800, true},
                                           Purchase{"OneShort", 499, false}),
                         [](const ::testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

// Answers CanRemoveCurrencyRequest with yes, after the wallet: a spender told yes by mistake.
struct AlwaysCovered {
    CanRemoveCurrencyResponse Answer(const CanRemoveCurrencyRequest&) { return {.CanRemove = true}; }
};

TEST_F(ShopFixture, ATicketDebitTheWalletDidNotTakeGrantsNothing) {
    // 100 tickets do not cover 500, so the check says yes and the debit still fails. The purchase
    // must therefore go by what the wallet took and not by the earlier answer.
    Start(100);
    Open();
    AlwaysCovered yes;
    queries.RegisterHandler<&AlwaysCovered::Answer>(yes);
    EventCounter<BallSkinBuySuccessEvent> announced(events);
    Click(Cell("Ball_Blue"));
    queries.UnregisterHandler<&AlwaysCovered::Answer>(yes);

    EXPECT_EQ(Balance(), 100);
    EXPECT_FALSE(Owns("Ball_Blue"));
    EXPECT_EQ(announced.count, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Purchase of Ball_Blue failed: the wallet did not take 500 1"), 1u);
}

TEST_F(ShopFixture, AGrantTheInventoryRefusesAfterTheDebitGivesTheTicketsBack) {
    Start(1000);
    Open();
    // A cell showing a skin that the inventory's catalogue does not hold.
    testing::TestCatalogue other;
    other.Ball("Ball_Lost", false, 300);
    // The cell of Ball_Blue is given the foreign skin and the manager's own callback, so the click
    // runs the normal purchase path; from here on the cell is found as Ball_Lost.
    Cell("Ball_Blue")
        .Configure(*other.Item("Ball_Lost"), Status::Locked,
                   ShopItemUI::SelectedCallback::Bind<&ShopUIManager::OnItemSelected>(*manager));
    EventCounter<CurrencyRemovedEvent> debits(events);
    EventCounter<CurrencyAddedEvent> refunds(events);
    Click(Cell("Ball_Lost"));

    // The balance alone would also read 1000 if nothing had been taken. One debit and one refund
    // prove the way 1000, 700, 1000.
    EXPECT_EQ(debits.count, 1);
    EXPECT_EQ(refunds.count, 1);
    EXPECT_EQ(Balance(), 1000);
    EXPECT_FALSE(Owns("Ball_Lost"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Item with ID Ball_Lost not found in available items"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Purchase of Ball_Lost failed: the inventory did not take it; 300 1 given back"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Purchased and equipped item: Ball_Lost for 300 Ticket"));
}

TEST_F(ShopFixture, AClickOnAnOwnedSkinEquipsItAndTheCellsAndPreviewFollow) {
    InventoryData record;
    record.OwnedItems.emplace_back("Ball_Red", true);
    record.OwnedItems.emplace_back("Ball_Green", false);
    record.OwnedItems.emplace_back("Char_Rookie", true);
    record.EquippedBallSkinId = "Ball_Red";
    record.EquippedCharacterSkinId = "Char_Rookie";
    // The record has to be stored before Start loads it, and the 0 tickets prove that equipping an
    // owned skin takes no payment.
    saves.WriteFile(record);
    Start(0);
    Open();
    EXPECT_EQ(Cell("Ball_Green").CurrentStatus(), Status::UnSelected);
    Click(Cell("Ball_Green"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Equipped item: Ball_Green"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), "Ball_Green");
    EXPECT_EQ(Cell("Ball_Green").CurrentStatus(), Status::Selected);
    EXPECT_EQ(Cell("Ball_Red").CurrentStatus(), Status::UnSelected);
    EXPECT_EQ(shopScene.FindComponent<StorePlayerBallHandler>()->CurrentSkinInstance()->Name(), "Ball_Green");
}

TEST_F(ShopFixture, IdsTheCatalogueNoLongerHoldsAreSkippedAndSurplusItemsGetNoCell) {
    InventoryData record;
    record.OwnedItems.emplace_back("Ball_Retired", true);
    record.OwnedItems.emplace_back("Char_Rookie", true);
    record.EquippedBallSkinId = "Ball_Retired";
    record.EquippedCharacterSkinId = "Char_Rookie";
    saves.WriteFile(record);
    // Cells for two balls only: the inventory's catalogue has four.
    testing::TestCatalogue shopCatalogue;
    // This catalogue sets how many cells are built, two for balls, while the items in them come
    // from the inventory's own catalogue in order. So Ball_Red and Ball_Blue get cells, Ball_Green
    // and Ball_Gold get none, and the ids One and Two never appear.
    shopCatalogue.Ball("One").Ball("Two").Character("Three");
    Start(1000, &shopCatalogue.items);

    const auto pages = shopScene.FindComponents<ShopTabPage>();
    EXPECT_EQ(Shown(*pages[0]), (std::vector<std::string>{"Ball_Red", "Ball_Blue"}));
    // Ball_Red, a default at a first start, is locked here because the loaded record does not list
    // it.
    for (const char* id : {"Ball_Red", "Ball_Blue"}) EXPECT_EQ(Cell(id).CurrentStatus(), Status::Locked) << id;
    Open();
    // The equipped id matches no item, so the preview has no skin to show; the purchase below then
    // gives it a valid one.
    EXPECT_EQ(shopScene.FindComponent<StorePlayerBallHandler>()->CurrentSkinInstance(), nullptr);
    Click(Cell("Ball_Blue"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), "Ball_Blue");
    EXPECT_EQ(Cell("Ball_Blue").CurrentStatus(), Status::Selected);
}

}  // namespace
}  // namespace game::test

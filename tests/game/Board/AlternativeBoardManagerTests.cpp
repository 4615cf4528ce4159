/*
 * Runs purchases and switches of the alternate board through the event bus of a launched
 * BoardGame. The fixture plays the wallet: it answers the currency query from its own balance and
 * writes every question and announcement it hears into one ordered list, so a test compares a
 * whole purchase as a sequence. After each step the tests look at the manager, the saved record
 * and which parent objects are active.
 */
#include "tests/game/Board/BoardGame.h"

#include "engine/platform/Log.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Query/InGame/CurrencyQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

using namespace Board::Events;
using Calls = std::vector<std::string>;

// The wallet's side of a purchase: answers whether the balance covers the price, and records
// what the alternate board publishes.
class AlternativeBoardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Launch();
        game.queries.RegisterHandler<&AlternativeBoardManagerTest::CanRemove>(*this);
        heard.push_back(game.events.Subscribe<CurrencyRemovedEvent, &AlternativeBoardManagerTest::OnRemoved>(*this));
        heard.push_back(
            game.events.Subscribe<AlternateBoardBuySuccessEvent, &AlternativeBoardManagerTest::OnBought>(*this));
        heard.push_back(
            game.events.Subscribe<AlternateBoardStatusChangeEvent, &AlternativeBoardManagerTest::OnStatus>(*this));
        // Entered last, so the first normal board already stands when a test body begins.
        game.EnterMainMenu();
    }

    // The list is emptied first, so the result holds this attempt alone, without entries from
    // set-up, an earlier purchase or a status event a test published itself.
    Calls TryBuy() {
        calls.clear();
        game.events.Publish<AlternateBoardTryBuyEvent>({});
        game.Frame();
        return calls;
    }

    // The balance is compared but never reduced, so a second purchase would be granted again; a
    // test must look for missing "asked" and "removed" entries to see that nothing was charged.
    CanRemoveCurrencyResponse CanRemove(const CanRemoveCurrencyRequest& request) {
        calls.push_back("asked " + std::to_string(request.Cost.Cost));
        return {.CanRemove = balance >= request.Cost.Cost};
    }
    void OnRemoved(const CurrencyRemovedArgs& args) { calls.push_back("removed " + std::to_string(args.Cost.Cost)); }
    void OnBought(const AlternateBoardBuySuccessArgs&) { calls.push_back("bought"); }
    // fmt prints bools as words, so "status true true" means enabled first, bought second.
    void OnStatus(const AlternateBoardStatusChangeArgs& args) {
        calls.push_back(fmt::format("status {0} {1}", args.IsEnabled, args.IsBought));
    }

    engine::LogCapture log;
    BoardGame game{MakeBoards(3, 1)};
    // Declared after game and therefore destroyed before it, while the bus still exists.
    std::vector<engine::Subscription> heard;
    int balance = 0;
    Calls calls;
};

// 299 is one short of the price of 300. A list with the question alone shows that no debit,
// success or status event followed the refusal.
TEST_F(AlternativeBoardManagerTest, TooFewTicketsPublishNothing) {
    balance = 299;
    EXPECT_EQ(TryBuy(), Calls{"asked 300"});
    EXPECT_FALSE(game.manager->IsAlternateBoardPurchased());
    EXPECT_TRUE(game.boardParent->ActiveSelf());
}

// A balance equal to the price is enough. The expected list also fixes the order: listeners to the
// success event may rely on the debit having been made.
TEST_F(AlternativeBoardManagerTest, PurchaseDebitsThenAnnouncesAndSwitchesTheBoardIn) {
    balance = 300;
    EXPECT_EQ(TryBuy(), (Calls{"asked 300", "removed 300", "bought", "status true true"}));

    EXPECT_TRUE(game.manager->IsAlternateBoardOn());
    const std::shared_ptr<AlternateLevelSaveData> saved = game.saves.ReadFile<AlternateLevelSaveData>();
    EXPECT_TRUE(saved->Purchased);
    EXPECT_TRUE(saved->IsEnabled);
    EXPECT_FALSE(game.boardParent->ActiveSelf());
    EXPECT_TRUE(game.alternateBoardParent->ActiveSelf());
    EXPECT_EQ(game.manager->GetBoardScorePointsContainer(),
              game.alternateBoard->GetComponent<BoardScorePointsContainer>());

    // The switch turns it off and back on; the purchase stays.
    game.events.Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = false, .IsBought = true});
    game.Frame();
    EXPECT_TRUE(game.boardParent->ActiveSelf());
    EXPECT_FALSE(game.alternateBoardParent->ActiveSelf());
    // Whoever asks for scoring points must get those of the visible board, so the container
    // changes back together with the parents.
    EXPECT_EQ(game.manager->GetBoardScorePointsContainer(),
              game.manager->CurrentLevel()->GetComponent<BoardScorePointsContainer>());
    EXPECT_FALSE(game.saves.ReadFile<AlternateLevelSaveData>()->IsEnabled);
    EXPECT_TRUE(game.saves.ReadFile<AlternateLevelSaveData>()->Purchased);
}

TEST_F(AlternativeBoardManagerTest, BuyingWhatIsAlreadyBoughtDebitsNothing) {
    balance = 1000;
    TryBuy();
    game.events.Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = false, .IsBought = true});

    // The repeated request skips the wallet but is still announced, and that brings the
    // switched-off board back on.
    EXPECT_EQ(TryBuy(), (Calls{"bought", "status true true"}));
    EXPECT_TRUE(game.manager->IsAlternateBoardOn());
}

// No frame is stepped between event and checks, so the swap has to be complete when Publish
// returns.
TEST_F(AlternativeBoardManagerTest, ShowroomReplacesTheInGameObjectsWhileShown) {
    game.events.Publish<AlternateBoardShowroomStatusChangeEvent>({.Status = true});
    EXPECT_FALSE(game.inGameArea->ActiveSelf());
    EXPECT_TRUE(game.showroom->ActiveSelf());

    game.events.Publish<AlternateBoardShowroomStatusChangeEvent>({.Status = false});
    EXPECT_TRUE(game.inGameArea->ActiveSelf());
    EXPECT_FALSE(game.showroom->ActiveSelf());
}

}  // namespace
}  // namespace game::testing

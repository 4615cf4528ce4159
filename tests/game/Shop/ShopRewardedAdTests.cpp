// The shop's rewarded advertisements: the step-by-step unlock, the random item, and the caller
// contract of the advertising front.
#include "tests/game/Shop/ShopFixture.h"

#include "game/Shop/ShopRewardedAdHandler.h"
#include "game/Shop/UI/ShopTabPage.h"

#include <set>

#include "engine/ui/Text.h"

namespace game::test {
namespace {

using Status = ShopItemUI::Status;
using engine::LogLevel;

// Reads the text shown on the cell, so the tests check what the player sees and not the handler's
// own count. The path and the text component must exist, since neither is checked.
std::string Progress(ShopItemUI& cell) {
    return cell.GetGameObject().FindByPath("LockedReward/Figure")->GetComponent<engine::Text>()->GetText();
}

TEST_F(ShopFixture, AdvertisementsCountTowardTheUnlockThroughTheShopAndTheLastOneGrantsAndEquips) {
    // With no tickets at all, owning the ball later can only come from the advertisements.
    Start(0);
    Open();
    // Subscribed before the first click so that an announcement made too early, after one of two
    // advertisements, would be counted as well.
    EventCounter<BallSkinBuySuccessEvent> announced(events);
    ShopItemUI& gold = Cell("Ball_Gold");
    ASSERT_EQ(Progress(gold), "0/2");

    // The click only asks the front for an advertisement; progress comes with the reward event
    // that Watch() publishes.
    Click(gold);
    ASSERT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(front.asked[0].Context, "shop_item");
    EXPECT_EQ(front.asked[0].Reward, "BallSkin");
    Watch();
    EXPECT_EQ(Progress(gold), "1/2");
    EXPECT_EQ(gold.CurrentStatus(), Status::Locked);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward progress for Ball_Gold: 1/2"));

    Click(gold);
    // The second reward reaches 2 of 2: the ball is granted and equipped, which takes the
    // selection away from the default Ball_Red.
    Watch();
    EXPECT_TRUE(Owns("Ball_Gold"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), "Ball_Gold");
    EXPECT_EQ(gold.CurrentStatus(), Status::Selected);
    EXPECT_EQ(Cell("Ball_Red").CurrentStatus(), Status::UnSelected);
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Item Ball_Gold unlocked after watching 2 ads!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Item Ball_Gold already in inventory"));
    // The refresh after the unlock makes a new record for the owned skin.
    EXPECT_EQ(Progress(gold), "0/2");
    EXPECT_EQ(Balance(), 0) << "advertisements cost no tickets";

    Click(gold);  // owned: equipped, no advertisement
    EXPECT_EQ(front.asked.size(), 2u);
}

TEST_F(ShopFixture, AnAdvertisementClosedEarlyOrFailedCountsNothingAndLaterRewardsAreNotTheShops) {
    Start(0);
    Open();
    ShopItemUI& gold = Cell("Ball_Gold");
    Click(gold);
    // Closes the advertisement without a reward. The close alone has to end the wait, or the next
    // click would be refused as already under way.
    Watch(false);
    EXPECT_EQ(Progress(gold), "0/2");
    EXPECT_FALSE(manager->RewardedAdHandler()->IsWaiting());

    Click(gold);
    // A failed display ends the wait without a close event, so the reward published next finds
    // nothing pending and leaves the count at 0/2.
    events.Publish<RewardedAdFailedToDisplayEvent>({});
    EXPECT_FALSE(manager->RewardedAdHandler()->IsWaiting());
    // Another feature's advertisement pays only its own caller.
    events.Publish<RewardedAdReceivedRewardEvent>({});
    Step();
    EXPECT_EQ(Progress(gold), "0/2");

    // The front now turns requests down. The handler must not keep the item pending, or a reward
    // meant for someone else could be credited to it.
    front.ready = false;
    Click(gold);
    EXPECT_FALSE(manager->RewardedAdHandler()->IsWaiting()) << "a refused request does not wait";
    EXPECT_FALSE(manager->RewardedAdHandler()->PendingRewardItemId());
}

TEST_F(ShopFixture, ASecondAdvertisementWhileOneIsUnderWayIsRefusedAndTheFirstPaysOnce) {
    Start(0);
    Open();
    Click(Cell("Ball_Gold"));
    // Clears the lines of the first request so that the counts below cover only the two refused
    // ones.
    log.Clear();
    Click(Cell("Ball_Gold"));
    // The list holds a single candidate, so the draw can only give Char_Ninja and the warning's
    // text is known in advance.
    manager->GetRandomItem(ItemType::CharacterSkin, {engine::Handle<ShopItemUI>(&Cell("Char_Ninja"))});
    EXPECT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Shop advertisement already under way; Ball_Gold must wait"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Shop advertisement already under way; Char_Ninja must wait"), 1u);

    // Two rewards arrive before the close. If both counted, the progress would reach 2/2 and
    // unlock the ball; it must stop at 1/2.
    events.Publish<RewardedAdReceivedRewardEvent>({});
    events.Publish<RewardedAdReceivedRewardEvent>({});  // the same advertisement's second reward
    Watch(false);
    EXPECT_EQ(Progress(Cell("Ball_Gold")), "1/2");
    EXPECT_FALSE(Owns("Char_Ninja"));
}

TEST_F(ShopFixture, TheRandomButtonGrantsALockedTicketSkinOfItsTabForOneAdvertisementWithoutTickets) {
    // More than the 200 tickets Char_Ninja costs, so a purchase would go through and show in the
    // balance.
    Start(1000);
    Open();
    EventCounter<CharacterSkinBuySuccessEvent> announced(events);
    // The character random button is hidden while the ball tab is showing, so the tab has to be
    // switched first.
    Tap(SHOP_CHARACTER_TAB);
    Tap(SHOP_CHARACTER_RANDOM_BUTTON);
    ASSERT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(front.asked[0].Context, "shop_random");
    EXPECT_EQ(front.asked[0].Reward, "CharacterSkin");
    // Read before Watch(), while the drawn item is still waiting for its reward.
    EXPECT_EQ(manager->RewardedAdHandler()->PendingRewardItemId(), "Char_Ninja") << "the only locked ticket skin";
    Watch();
    EXPECT_TRUE(Owns("Char_Ninja"));
    EXPECT_EQ(Equipped(ItemType::CharacterSkin), "Char_Ninja");
    EXPECT_EQ(Cell("Char_Ninja").CurrentStatus(), Status::Selected);
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(announced.count, 1);

    // Nothing locked and ticket-priced is left among the tab's cells.
    log.Clear();
    Tap(SHOP_CHARACTER_RANDOM_BUTTON);
    // The whole log is compared, so this message must be the only line the tap produces.
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{{LogLevel::Info, "No locked items available to purchase with currency!"}}));
    EXPECT_EQ(front.asked.size(), 1u) << "no advertisement is asked for";
}

TEST_F(ShopFixture, TheBallRandomButtonDrawsOnlyAmongItsCellsLockedTicketSkins) {
    // The shop is never opened here; the manager is called directly with the first page's cells.
    Start(0);
    std::set<std::string> drawn;
    // Forty draws make it practically certain that both candidates turn up, and the fixture's
    // fixed seed makes the run repeatable.
    for (int i = 0; i < 40; ++i) {
        manager->GetRandomItem(ItemType::BallSkin, shopScene.FindComponents<ShopTabPage>()[0]->ItemUIs());
        // A round that leaves nothing pending puts "none" into the set, which fails the comparison
        // below.
        drawn.insert(manager->RewardedAdHandler()->PendingRewardItemId().value_or("none"));
        // Closing without a reward keeps both balls locked and frees the handler for the next
        // round.
        Watch(false);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Ball_Blue", "Ball_Green"}))
        << "not the owned one, not the advertisement one";
}

}  // namespace
}  // namespace game::test

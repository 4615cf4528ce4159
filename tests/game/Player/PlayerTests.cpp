/*
 * Checks the player's names, reactions, scores and hand model without any inventory behind it. No
 * handler answers which skins are equipped, so the scene's own character stays in place and the
 * tests can reach its hand and strike effect directly. Events are published on the fixture's bus
 * and the effects are read from the components.
 */
#include "tests/game/Player/PlayerFixture.h"

#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Stops after the player's set-up; a test that throws balls enters the main menu and starts the
// match itself.
class PlayerTest : public ::testing::Test, protected PlayerFixture {
protected:
    void SetUp() override { SetUpPlayer(); }
};

TEST_F(PlayerTest, TakesEveryAnnouncedName) {
    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "YOU"});
    EXPECT_EQ(player->CompetitorName, "YOU");
    events.Publish<PlayerNameUpdateEvent>({.PlayerName = "Ada"});
    EXPECT_EQ(player->CompetitorName, "Ada");
}

TEST_F(PlayerTest, WinAndLoseAnimateTheCharacterAndClearTheStrike) {
    for (auto [react, trigger] : {std::pair{&Player::OnWin, "Win"}, std::pair{&Player::OnLose, "Lose"}}) {
        // Each round starts from a cleared strike, and two results of 30 are then enough to switch
        // the effect on.
        player->ResetStrike();
        player->CheckStrike(30);
        player->CheckStrike(30);
        ASSERT_TRUE(player->HasStrikeEffect());
        (player->*react)();
        EXPECT_EQ(animator->LastTrigger(), trigger);
        EXPECT_FALSE(player->HasStrikeEffect());
        // A last score of -1 stands for no result yet, so the next ball cannot continue the old
        // streak.
        EXPECT_EQ(player->LastScore(), -1);
    }
}

TEST_F(PlayerTest, ResultsGoThroughTheStrikeRuleToTheReferee) {
    EnterMainMenu();
    StartMatch();
    // After two results of 20 the strike is on, so the third result counts double: 30 is stored as
    // 60.
    for (int32_t raw : {20, 20, 30}) {
        ThrowAndWait();
        Report(raw);
    }
    EXPECT_EQ(player->GetScores(), (std::vector<int32_t>{20, 20, 60}));
}

TEST_F(PlayerTest, HandModelIsReplacedAndPlacedAtTheHand) {
    const engine::Prefab model{"HandBall", [](engine::GameObject&) {}};
    engine::GameObject& handObject = *hand->BallInHand();
    hand->CreateBallModelInHand(model, {});
    engine::GameObject* first = hand->BallModel();
    ASSERT_NE(first, nullptr);
    hand->CreateBallModelInHand(model, {});
    // The replaced model leaves the hand's children only once the frame has run, so the count of
    // one is checked afterwards.
    Frame();

    ASSERT_EQ(handObject.ChildCount(), 1u);
    EXPECT_EQ(&handObject.Child(0), hand->BallModel());
    EXPECT_NE(hand->BallModel(), first);
    EXPECT_EQ(hand->BallModel()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(hand->BallModel()->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(PlayerTest, HandKeepsItsModelWhileNoBallSkinIsEquipped) {
    const engine::Prefab shown{"ShownBall", [](engine::GameObject&) {}};
    hand->CreateBallModelInHand(shown, {});
    // With no equipped skin to take a model from, the call must leave the shown one alone instead
    // of emptying the hand.
    hand->CreateBallModelFromCurrentSkin();
    ASSERT_NE(hand->BallModel(), nullptr);
    EXPECT_EQ(hand->BallModel()->Name(), "ShownBall");
}

TEST_F(PlayerTest, EquipmentChangeShowsTheHandBallWithoutStrike) {
    engine::GameObject& handObject = *hand->BallInHand();
    engine::GameObject& strike = *scene.FindByPath("Player/Character/StrikeEffect");
    // Both objects start in the opposite of the expected state, so the final checks cannot pass
    // without a real change.
    handObject.SetActive(false);
    strike.SetActive(true);

    events.Publish<Inventory::Events::InventoryChangedEvent>({.ItemsChanged = true, .EquipmentChanged = false});
    EXPECT_FALSE(handObject.ActiveSelf());

    events.Publish<Inventory::Events::InventoryChangedEvent>({.ItemsChanged = false, .EquipmentChanged = true});
    EXPECT_TRUE(handObject.ActiveSelf());
    EXPECT_FALSE(strike.ActiveSelf());
}

}  // namespace
}  // namespace game::test

/*
 * Runs the fixture's player against the real inventory service, backed by a fake save system and a
 * test catalogue. SetUp finishes the inventory's initialisation before it sets up the player, so
 * the first dressing already finds equipped skins. The tests then publish equip events and look at
 * the character, the ball in the hand and the waiting ball. The build counter, filled by the
 * catalogue's hook, shows how many copies each change made, which reveals doubled or missing
 * reactions.
 */
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Inventory/TestCatalogue.h"
#include "tests/game/Player/PlayerFixture.h"

#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace game::test {
namespace {

using Inventory::Events::AddItemEvent;
using Inventory::Events::EquipItemEvent;
using Inventory::Events::InventoryChangedEvent;

// The player of the in-game scene dressed by the real inventory: two ball skins and two
// characters, all owned, the first of each equipped. Every copy of a skin's template is counted.
class PlayerSkinTest : public ::testing::Test, protected PlayerFixture {
protected:
    void SetUp() override {
        // The hook runs for each built copy, so the counter must be in place before anything is
        // dressed. Character copies also get the hand, the strike effect and a
        // CharacterDataContainer, because the player's components find those parts through the
        // character; a ball copy needs none of this.
        catalogue.buildHook = [this](const std::string& id, engine::GameObject& object) {
            ++builds[id];
            if (id.starts_with("Char_")) {
                engine::GameObject& ballInHand = object.CreateChild("BallInHand");
                engine::GameObject& strike = object.CreateChild("StrikeEffect");
                strike.SetActive(false);
                auto& characterAnimator = object.AddComponent<engine::Animator>();
                object.AddComponent<CharacterDataContainer>(engine::Handle<engine::Animator>(&characterAnimator),
                                                            ballInHand.GetHandle(), strike.GetHandle());
            }
        };
        catalogue.Ball("Ball_Red", true).Ball("Ball_Blue").Character("Char_A", true).Character("Char_B");
        inventory.Construct(saves, events, queries, catalogue.items, migration, engine.GetScheduler());
        // The task is held in a member so that it stays alive while the following frames carry it
        // on. The 0.6 s are 36 frames, and the assertion below stops the test if they were not
        // enough.
        _initialization = inventory.InitializeAsync();
        RunFor(0.6);
        ASSERT_TRUE(inventory.IsInitialized());
        // AutoEquip is off, so Ball_Red and Char_A stay equipped although the second skins are now
        // owned too.
        events.Publish<AddItemEvent>({.ItemId = "Ball_Blue", .AutoEquip = false});
        events.Publish<AddItemEvent>({.ItemId = "Char_B", .AutoEquip = false});
        // Only after the inventory is ready, as the player takes its first skins from it.
        SetUpPlayer();
        Frame();
    }

    // The extra frame lets replaced objects leave the scene before the test counts children.
    void Equip(const std::string& id, ItemType type) {
        events.Publish<EquipItemEvent>({.ItemId = id, .ItemType = type});
        Frame();
    }
    // The name of the look a ball carries: its one child besides the strike effect.
    static std::string SkinOf(Ball& ball) {
        std::string skin;
        engine::GameObject& object = ball.GetGameObject();
        // A look that was just replaced may still be a child until its destruction completes, so
        // it is skipped. A ball without a look gives an empty string.
        for (size_t i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i).Name() != "StrikeEffect" && !object.Child(i).IsDestroyPending())
                skin = object.Child(i).Name();
        return skin;
    }

    testing::TestCatalogue catalogue;
    testing::FakeSaveSystem saves;
    MigrationHandler migration;
    InventoryService inventory;
    std::map<std::string, int> builds;

private:
    engine::Task<void> _initialization;
};

TEST_F(PlayerSkinTest, SetUpDressesThePlayerAndItsHandInTheEquippedSkins) {
    engine::GameObject* character = skinHandler->CurrentSkinInstance();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->Name(), "Char_A");
    EXPECT_EQ(character->Parent(), &player->GetGameObject());
    EXPECT_EQ(scene.FindByPath("Player/Character"), nullptr) << "the scene's own character is gone";
    ASSERT_NE(controller->GetCharacterDataContainer(), nullptr);
    // The controller must point at the data of the new character, not at that of the one the scene
    // started with.
    EXPECT_EQ(&controller->GetCharacterDataContainer()->GetGameObject(), character);
    EXPECT_EQ(hand->BallInHand(), character->FindChild("BallInHand"));
    ASSERT_NE(hand->BallModel(), nullptr);
    EXPECT_EQ(hand->BallModel()->Name(), "Ball_Red");

    EnterMainMenu();
    ASSERT_NE(CurrentBall(), nullptr);
    EXPECT_EQ(SkinOf(*CurrentBall()), "Ball_Red");
}

TEST_F(PlayerSkinTest, BallSkinEquippedMidMatchReskinsTheWaitingBallOnceAfterFiveBalls) {
    EnterMainMenu();
    StartMatch();
    // The main menu supplies the first ball and each of the four reports brings the next, so five
    // balls have been made when the loop ends. With the hand's model that gives six builds of
    // Ball_Red.
    for (int thrown = 0; thrown < 4; ++thrown) {
        ThrowAndWait();
        Report(10);
    }
    ASSERT_NE(CurrentBall(), nullptr) << "the fifth ball waits";
    Ball& waiting = *CurrentBall();
    EXPECT_EQ(builds["Ball_Red"], 6) << "the hand's model and five balls";

    Equip("Ball_Blue", ItemType::BallSkin);
    EXPECT_EQ(SkinOf(waiting), "Ball_Blue");
    EXPECT_EQ(hand->BallModel()->Name(), "Ball_Blue");
    // If earlier balls or a repeated set-up had left extra subscriptions behind, the waiting ball
    // would be dressed more than once and the count would exceed 2.
    EXPECT_EQ(builds["Ball_Blue"], 2) << "one copy for the hand, one for the waiting ball: one subscription";
    // Only the look is exchanged; the ball object itself must survive, or the throw in preparation
    // would be lost.
    EXPECT_EQ(CurrentBall(), &waiting);
}

TEST_F(PlayerSkinTest, NewBallsTakeTheSkinEquippedWhenTheyAreMade) {
    EnterMainMenu();
    StartMatch();
    ThrowAndWait();
    // The change arrives after the throw and before the result, so the ball made on Report is the
    // first one created under the new skin.
    Equip("Ball_Blue", ItemType::BallSkin);
    Report(20);
    ASSERT_NE(CurrentBall(), nullptr);
    EXPECT_EQ(SkinOf(*CurrentBall()), "Ball_Blue");
}

TEST_F(PlayerSkinTest, EquippingACharacterReplacesItAndTheHandWhileItemChangesAloneTouchNothing) {
    engine::GameObject* first = skinHandler->CurrentSkinInstance();
    // The event says that only items changed, so neither the instance nor its build count may
    // move.
    events.Publish<InventoryChangedEvent>({.ItemsChanged = true, .EquipmentChanged = false});
    Frame();
    EXPECT_EQ(skinHandler->CurrentSkinInstance(), first);
    EXPECT_EQ(builds["Char_A"], 1);

    Equip("Char_B", ItemType::CharacterSkin);
    engine::GameObject* second = skinHandler->CurrentSkinInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Char_B");
    EXPECT_EQ(hand->BallInHand(), second->FindChild("BallInHand"));
    ASSERT_NE(hand->BallModel(), nullptr);
    EXPECT_EQ(hand->BallModel()->Parent(), hand->BallInHand()) << "the hand ball moved along";
    // Counts the children by prefix, since a character left behind would not show up through
    // CurrentSkinInstance.
    size_t characters = 0;
    for (size_t i = 0; i < player->GetGameObject().ChildCount(); ++i)
        if (player->GetGameObject().Child(i).Name().starts_with("Char_")) ++characters;
    EXPECT_EQ(characters, 1u) << "one skin object at a time";

    // A ball skin change rebuilds the character too; throwing goes on with the new one.
    Equip("Ball_Blue", ItemType::BallSkin);
    // One build came from equipping Char_B and the second from the ball skin change.
    EXPECT_EQ(builds["Char_B"], 2);
    EnterMainMenu();
    StartMatch();
    ThrowAndWait();
    Report(10);
    EXPECT_EQ(player->GetScores(), std::vector<int32_t>{10});
}

}  // namespace
}  // namespace game::test

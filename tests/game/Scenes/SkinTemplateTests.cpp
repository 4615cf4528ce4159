/*
 * Instantiates the template of each item in the shipped catalogue into a bare test world and
 * inspects the components of the copy, without running a frame. Failures carry the item's id,
 * since one test covers the whole catalogue.
 */
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

#include "game/Content/GameContent.h"
#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/InventoryItemsFile.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Scenes/SkinTemplates.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A skin is only a look: no template may bring physics into a ball or a character, and every
// character brings what the player's set-up takes from it.
TEST(SkinTemplates, ShippedSkinsAreLooksAndCharactersCarryTheirHandAndAnimator) {
    // Only the tuning is kept from the game content; the makers that build the skin templates need
    // it before the catalogue can be loaded.
    const IngameTuning tuning = GameContent::Load(AssetsDirectory()).tuning;
    const auto catalogue = InventoryItemsFile::Load(AssetsDirectory() / InventoryItemsFile::FILE_NAME,
                                                    MakeSkinTemplateMakers(tuning));
    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("Skins");
    for (const auto& item : catalogue->Items) {
        const auto* ball = dynamic_cast<const BallSkinItemSO*>(item.get());
        const auto* character = dynamic_cast<const CharacterSkinItemSO*>(item.get());
        // What is not a ball skin is taken to be a character skin, so the catalogue may hold only
        // these two kinds: for a third, both casts give null and character would be dereferenced.
        // A new kind of item with a template needs its own branch here.
        const engine::Prefab& skinTemplate = ball ? ball->BallTemplate() : character->CharacterTemplate();
        engine::GameObject& copy = scene.Instantiate(skinTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(copy.Name(), item->ItemId());
        EXPECT_TRUE(copy.GetComponentsInChildren<engine::Collider>(true).empty()) << item->ItemId();
        EXPECT_TRUE(copy.GetComponentsInChildren<engine::Rigidbody>(true).empty()) << item->ItemId();
        // Having no physics is not enough: an empty template would pass the two checks above, so
        // at least one renderer is required.
        EXPECT_FALSE(copy.GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << item->ItemId();
        if (character) {
            const auto containers = copy.GetComponentsInChildren<CharacterDataContainer>(true);
            // An assertion rather than an expectation, because containers[0] is read next and an
            // empty list has no such element.
            ASSERT_EQ(containers.size(), 1u) << item->ItemId();
            EXPECT_TRUE(containers[0]->ballInHand) << item->ItemId();
            EXPECT_TRUE(containers[0]->strikeEffectObject) << item->ItemId();
            EXPECT_TRUE(containers[0]->animator) << item->ItemId();
        }
    }
}

}  // namespace
}  // namespace game::test

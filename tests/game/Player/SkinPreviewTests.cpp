/*
 * Checks the skin previews of the shop and of the search screen against a stub that answers which
 * items are equipped. A test places the preview components, activates the scene, then edits the
 * stub and publishes a change. Editing the stub alone announces nothing; a preview asks again on
 * an event or when it is shown again, depending on its kind. The checks cover which copy is shown,
 * how it is turned and that replaced copies disappear.
 */
#include "tests/game/Inventory/TestCatalogue.h"
#include "tests/support/TestWorld.h"

#include "game/Event/EventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Player/MatchmakingPlayerSkinHandler.h"
#include "game/Player/StorePlayerBallHandler.h"
#include "game/Player/StorePlayerSkinHandler.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Query/QueryService.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace game::test {
namespace {

using Inventory::Events::InventoryChangedEvent;
using Inventory::Queries::GetEquippedItemRequest;
using Inventory::Queries::GetEquippedItemResponse;

// Answers the equipped items the test sets.
struct EquippedItems {
    // Null means that nothing of this kind is equipped.
    const InventoryItemSO* ball = nullptr;
    const InventoryItemSO* character = nullptr;
    GetEquippedItemResponse Answer(const GetEquippedItemRequest& request) {
        // A request for a type other than BallSkin is answered with the character.
        const InventoryItemSO* item = request.ItemType == ItemType::BallSkin ? ball : character;
        return {.Item = item, .HasEquipped = item != nullptr};
    }
};

class SkinPreviewTest : public ::testing::Test {
protected:
    // The handler is registered before a scene is activated, so the previews' very first question
    // already gets an answer.
    SkinPreviewTest() {
        catalogue.Ball("Ball_Red").Ball("Ball_Blue").Character("Char_A").Character("Char_B");
        equipped.ball = catalogue.Item("Ball_Red");
        equipped.character = catalogue.Item("Char_A");
        queries.RegisterHandler<&EquippedItems::Answer>(equipped);
    }
    ~SkinPreviewTest() override { queries.UnregisterHandler<&EquippedItems::Answer>(equipped); }

    // Call it after the test has created its objects, as they take their services from this scope
    // on activation. The frame gives them a first update.
    void Activate() {
        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        test.world.ActivateScene(scene, builder.Build());
        Frame();
    }
    void Frame() { test.StepFrame(1.0 / 60.0); }
    void Changed(bool items, bool equipment) {
        events.Publish<InventoryChangedEvent>({.ItemsChanged = items, .EquipmentChanged = equipment});
        Frame();
    }
    // Turns a missing preview into readable text, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string NameOf(engine::GameObject* object) { return object ? object->Name() : "none"; }

    // Declared first, so it records from before the other members are built until after they are
    // gone.
    engine::LogCapture log;
    testing::TestCatalogue catalogue;
    EquippedItems equipped;
    // The buses are declared before the world and so outlive it, which lets components still reach
    // them during teardown.
    EventAggregator events;
    QueryService queries;
    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("Shop");
};

TEST_F(SkinPreviewTest, ShopPreviewsFollowEveryInventoryChangeInTheTemplatesOwnOrientation) {
    engine::GameObject& ballStand = scene.CreateObject("BallPreview");
    ballStand.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // The stand is turned 30 degrees so that an inherited rotation would show in the check below.
    ballStand.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    auto& ballPreview = ballStand.AddComponent<StorePlayerBallHandler>();
    auto& characterPreview = scene.CreateObject("CharacterPreview").AddComponent<StorePlayerSkinHandler>();
    Activate();

    engine::GameObject* ball = ballPreview.CurrentSkinInstance();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "Ball_Red");
    EXPECT_EQ(ball->Parent(), &ballStand);
    EXPECT_EQ(ball->GetTransform().LocalPosition(), glm::vec3(0.0f));
    const glm::quat rotation = ball->GetTransform().Rotation();
    // The w part of a unit quaternion is the cosine of half the angle, so 1 means no rotation. Had
    // the preview taken over the stand's 30 degrees, w would be cos 15, about 0.966. The absolute
    // value is used because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-5f) << "keeps the template's world orientation";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "equipped ball : Ball_Red"));
    EXPECT_EQ(NameOf(characterPreview.CurrentSkinInstance()), "Char_A");

    equipped.ball = catalogue.Item("Ball_Blue");
    Changed(true, false);
    EXPECT_EQ(NameOf(ballPreview.CurrentSkinInstance()), "Ball_Blue") << "a change of items alone rebuilds too";
    EXPECT_EQ(ballStand.ChildCount(), 1u) << "one preview object at a time";

    // With nothing equipped the preview must clear itself rather than keep the last character.
    equipped.character = nullptr;
    Changed(false, true);
    EXPECT_EQ(characterPreview.CurrentSkinInstance(), nullptr);
    EXPECT_EQ(characterPreview.GetGameObject().ChildCount(), 0u);
}

TEST_F(SkinPreviewTest, SearchScreenCharacterFacesTheViewerAndChangesOnlyWhenShownAgain) {
    engine::GameObject& stand = scene.CreateObject("PlayerCharacter");
    auto& preview = stand.AddComponent<MatchmakingPlayerSkinHandler>();
    Activate();
    ASSERT_EQ(NameOf(preview.CurrentSkinInstance()), "Char_A");
    // Turning the +z axis by 180 degrees about the vertical gives -z, hence the expected value of
    // -1.
    const glm::vec3 forward = preview.CurrentSkinInstance()->GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f) << "turned 180 degrees about the vertical axis";

    equipped.character = catalogue.Item("Char_B");
    // The event is published while the preview is visible, and the old character has to stay.
    Changed(false, true);
    EXPECT_EQ(NameOf(preview.CurrentSkinInstance()), "Char_A");

    // Hiding and showing the stand is what makes this preview ask again. The frame then removes
    // the old copy, leaving one child.
    stand.SetActive(false);
    stand.SetActive(true);
    Frame();
    EXPECT_EQ(NameOf(preview.CurrentSkinInstance()), "Char_B");
    EXPECT_EQ(stand.ChildCount(), 1u);
}

}  // namespace
}  // namespace game::test

// The shop's screen as a person uses it: opening and closing, the tabs with their camera places,
// the snapping page list and its buttons, and the main menu's shop button.
#include "tests/game/Shop/ShopFixture.h"

#include "game/Shop/UI/ShopTabPage.h"
#include "game/Snap/ScrollSnap.h"
#include "game/Theme/Theme.h"
#include "game/UI/UiScenePanels.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/camera/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {
namespace {

// Adds a camera registry and a match camera to the shop fixture and opens the shop before each
// test, so every test begins on the ball tab's first page with the shop's camera in charge. The
// tests act through taps and drags and then read the scene.
class ShopScreenTest : public ShopFixture {
protected:
    void SetUp() override {
        // Added before either scene is activated, so that it is there when the cameras come up.
        frame.world.AddSystem(std::make_unique<engine::CameraRegistry>());
        // The match's camera, which the shop's takes over while it is open.
        matchCamera = &frame.world.CreateScene("Ingame").CreateObject("MainCamera").AddComponent<engine::Camera>();
        // Active before the shop opens, so that there is a main camera to take over and to hand
        // back on closing.
        frame.world.ActivateScene(*matchCamera->GetScene(), nullptr);
        Start(1000);
        Open();
        // Looked up only after Start(), which builds the shop scene; a failed check here also
        // keeps the test body from running with a null pointer.
        snap = shopScene.FindComponent<ScrollSnap>();
        ASSERT_NE(snap, nullptr);
    }

    // Takes the parents into account, so a widget that is active itself but sits under a hidden
    // page does not count as shown. The name must exist.
    bool Shown(const std::string& name) { return Find(name)->ActiveInHierarchy(); }
    engine::Camera* MainCamera() { return frame.world.GetSystem<engine::CameraRegistry>()->GetMainCamera(); }
    engine::FollowCamera& Rig() { return *shopScene.FindComponent<engine::FollowCamera>(); }
    // Steps until the page list rests, for at most 100 frames or about 1.7 seconds, so an easing
    // that never ends fails the later checks instead of hanging the test.
    void Settle() {
        for (int i = 0; i < 100 && snap->IsEasing(); ++i) Step(1.0 / 60.0);
    }

    engine::Camera* matchCamera = nullptr;
    ScrollSnap* snap = nullptr;
};

TEST_F(ShopScreenTest, TheTabsSwitchPagesRandomButtonsAndCameraPlaces) {
    EXPECT_TRUE(Shown("BallSkinsTabPage"));
    EXPECT_FALSE(Shown("CharacterSkinsTabPage"));
    EXPECT_TRUE(Shown(SHOP_BALL_RANDOM_BUTTON));
    EXPECT_FALSE(Shown(SHOP_CHARACTER_RANDOM_BUTTON));
    EXPECT_TRUE(Find(SHOP_BALL_TAB)->GetComponent<engine::Button>()->IsSelected());
    EXPECT_EQ(Rig().FollowTarget()->Name(), "BallCameraPosition");
    EXPECT_NE(MainCamera(), matchCamera) << "the shop's camera shows the previews";

    Tap(SHOP_CHARACTER_TAB);
    EXPECT_FALSE(Shown("BallSkinsTabPage"));
    EXPECT_TRUE(Shown("CharacterSkinsTabPage"));
    EXPECT_TRUE(Shown(SHOP_CHARACTER_RANDOM_BUTTON));
    EXPECT_FALSE(Shown(SHOP_BALL_RANDOM_BUTTON));
    EXPECT_FALSE(Find(SHOP_BALL_TAB)->GetComponent<engine::Button>()->IsSelected());
    EXPECT_TRUE(Find(SHOP_CHARACTER_TAB)->GetComponent<engine::Button>()->IsSelected());
    // The rig's target changes with the tap, but the camera still has to travel there.
    EXPECT_EQ(Rig().FollowTarget()->Name(), "CharacterCameraPosition");
    // One second of frames for the camera to reach its new place before the positions are
    // compared.
    for (int i = 0; i < 60; ++i) Step(1.0 / 60.0);
    const glm::vec3 camera = MainCamera()->GetTransform().Position();
    const glm::vec3 place = shopScene.FindByPath("ShopStage/CharacterCameraPosition")->GetTransform().Position();
    EXPECT_LT(glm::length(camera - place), 0.01f) << "the camera slid to the tab's place";
}

TEST_F(ShopScreenTest, TheButtonsStepThroughThePagesHiddenAtTheEndsAndATabSwitchKeepsTheIndexInItsList) {
    // Four balls in pages of three: two pages.
    EXPECT_FALSE(Shown(SHOP_PREVIOUS_BUTTON));
    EXPECT_TRUE(Shown(SHOP_NEXT_BUTTON));
    Tap(SHOP_NEXT_BUTTON);
    Settle();
    EXPECT_EQ(snap->SnappedIndex(), 1);
    EXPECT_TRUE(Shown(SHOP_PREVIOUS_BUTTON));
    EXPECT_FALSE(Shown(SHOP_NEXT_BUTTON));
    const float pageWidth = snap->DistanceBetweenItems();
    // Moving on by one page shifts the content left by one page width, hence the minus sign; the
    // tolerance is one unit.
    EXPECT_NEAR(Find("Content")->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -pageWidth, 1.0f);
    // Ball_Gold is the last of the four balls, so with three to a page it falls on the second one.
    const glm::vec2 gold =
        Cell("Ball_Gold").GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    EXPECT_TRUE(Find(SHOP_PAGE_VIEW)->GetComponent<engine::RectTransform>()->ContainsScreenPoint(gold))
        << "the second page's cell is in view";

    Tap(SHOP_CHARACTER_TAB);
    Settle();
    EXPECT_EQ(snap->SnappedIndex(), 1) << "the index is kept";
    // The list still has two items on the character tab, so the kept index 1 stays in range and
    // the previous button can lead back to 0.
    EXPECT_EQ(snap->ItemCount(), 2u);
    Tap(SHOP_PREVIOUS_BUTTON);
    Settle();
    EXPECT_EQ(snap->SnappedIndex(), 0);
    EXPECT_NEAR(Find("Content")->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0.0f, 1.0f);
}

TEST_F(ShopScreenTest, ADragBetweenPagesSnapsToTheNearestPage) {
    const glm::vec2 from = Find(SHOP_PAGE_VIEW)->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    auto* ui = frame.world.GetSystem<engine::UiSystem>();
    // Plays one gesture: press, a move to the threshold, the move by dx, release. It ends by
    // letting the list settle, so the next drag starts from a resting page.
    auto drag = [&](float dx) {
        // A first move of the threshold's length in the direction of travel makes the gesture
        // count as a drag and not as a click; dx comes on top of it.
        const glm::vec2 step{
            dx < 0 ? -engine::UiSystem::DRAG_THRESHOLD_PIXELS : engine::UiSystem::DRAG_THRESHOLD_PIXELS, 0.0f};
        ui->ProcessPointer({from, true, true, false});
        ui->ProcessPointer({from + step, false, true, false});
        ui->ProcessPointer({from + step + glm::vec2(dx, 0.0f), false, true, false});
        ui->ProcessPointer({from + step + glm::vec2(dx, 0.0f), false, false, true});
        Settle();
    };
    // The distances are fractions of the measured page width, so the test does not depend on the
    // layout's size.
    const float pageWidth = snap->DistanceBetweenItems();
    // Dragging left brings in the next page, and 0.6 of a page is past the halfway point, so the
    // list snaps on to index 1. Dragging right goes back: 0.3 is too short, 0.7 is enough.
    drag(-0.6f * pageWidth);
    EXPECT_EQ(snap->SnappedIndex(), 1);
    drag(0.3f * pageWidth);
    EXPECT_EQ(snap->SnappedIndex(), 1) << "less than half a page springs back";
    drag(0.7f * pageWidth);
    EXPECT_EQ(snap->SnappedIndex(), 0);
}

TEST_F(ShopScreenTest, TheCloseButtonClosesTheShopAndHandsTheViewBack) {
    // Created after the setup has opened the shop, so only the event from closing is counted.
    EventCounter<ShopOpenEvent> announced(events);
    Tap(SHOP_CLOSE_BUTTON);
    EXPECT_EQ(announced.count, 1);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_FALSE(shopScene.FindRoot(SHOP_STAGE)->ActiveSelf());
    EXPECT_EQ(MainCamera(), matchCamera);
}

// Uses the plain shop fixture, where the shop is still closed after Start() and no match camera is
// needed.
TEST_F(ShopFixture, TheMainMenusShopButtonOpensTheShopAndTheMenuComesBackWhenItCloses) {
    Start(0);
    engine::Scene& ui = frame.world.CreateScene("UIScene");
    // A main menu panel with the play button where the game has it.
    engine::Canvas& canvas = engine::ui::MakeCanvas(ui, "UICanvas");
    engine::RectTransform& menu = engine::ui::MakePanel(canvas, "MainMenuPanel", engine::ui::Layout::Fill());
    engine::RectTransform& play = engine::ui::MakePanel(
        menu, "PlayButton", engine::ui::Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}));
    // Adds the button under the menu before the scene is activated, so that activation covers it
    // as well.
    BuildShopEntrance(ui, menu.GetGameObject());
    frame.world.ActivateScene(ui, &scope->GetResolver());
    Step();

    // Searched under the menu because Find() and Tap() look only in the shop scene; the press
    // below is sent by hand for the same reason.
    engine::GameObject* button = menu.GetGameObject().FindChild(SHOP_BUTTON);
    ASSERT_NE(button, nullptr);
    const engine::UiRect shop = button->GetComponent<engine::RectTransform>()->ScreenRect();
    // The smaller side has to reach the minimum, so a wide but flat button would fail.
    EXPECT_GE(std::min(shop.size.x, shop.size.y), theme::MIN_TOUCH_TARGET);
    const engine::UiRect playRect = play.ScreenRect();
    // Compares the shop button's right edge with the play button's left edge, so touching is
    // allowed and overlapping is not.
    EXPECT_LE(shop.Max().x, playRect.min.x) << "beside the play button, not over it";

    const glm::vec2 at = shop.Center();
    frame.world.GetSystem<engine::UiSystem>()->ProcessPointer({at, true, true, false});
    frame.world.GetSystem<engine::UiSystem>()->ProcessPointer({at, false, false, true});
    Step();
    EXPECT_TRUE(manager->IsOpen());
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
    // No frame is stepped after this call, so the menu has to come back within the call itself.
    manager->CloseShop();
    EXPECT_TRUE(menu.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::test

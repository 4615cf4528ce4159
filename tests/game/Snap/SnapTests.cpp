/*
 * Checks how a row of items snaps to one of them, by drags and by direct calls, in frames advanced
 * by hand. Build lays out a scroll view of pages with a ScrollSnap on it, activates the scene and
 * runs one frame, and the tests then drag or call a move. MoveToIndex stores and announces the
 * index at once, while the panel follows in later frames until the easing ends. The last test adds
 * an AutoSnap to a plain strip with a fixed spacing.
 */
#include "tests/engine/ui/UiFixture.h"

#include "game/Snap/AutoSnap.h"
#include "game/Snap/ScrollSnap.h"

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <memory>
#include <vector>

namespace game::test {
namespace {

using engine::RectTransform;
using engine::ui::Layout;

// Page width, viewport width and spacing are all this value, so page i rests with the panel at x =
// -400 * i.
constexpr float PAGE = 400.0f;
constexpr float FRAME = 1.0f / 60.0f;

// A 400 px wide viewport in the middle of the screen over a row of 400 px pages, the centre
// marker in the viewport's middle, and the previous and next buttons.
class SnapTest : public engine::test::UiFixture {
protected:
    void Build(int pages, engine::ScrollMovement movement = engine::ScrollMovement::Clamped) {
        view = std::make_unique<engine::ui::ScrollViewWidget>(engine::ui::MakeScrollView(
            canvas, "Pages", Layout::Centered({PAGE, PAGE}), {PAGE * static_cast<float>(pages), PAGE}, true, false));
        view->scroll.SetMovementType(movement);
        Snap::Settings settings;
        for (int i = 0; i < pages; ++i) {
            Layout page;
            page.anchorMin = page.anchorMax = engine::ui::TOP_LEFT;
            // Measured from the content's top left corner with y upwards: the centres lie at x =
            // 200, 600, 1000 and so on, 200 below the edge.
            page.anchoredPosition = {PAGE * (static_cast<float>(i) + 0.5f), -PAGE / 2};
            page.sizeDelta = {PAGE, PAGE};
            settings.snapItems.emplace_back(&engine::ui::MakePanel(view->content, "Page", page));
        }
        settings.scrollPanel = engine::Handle<RectTransform>(&view->content);
        settings.center = engine::Handle<RectTransform>(
            &engine::ui::MakePanel(view->viewport, "Centre", Layout::Centered({10, 10})));
        previous = &engine::ui::MakePanel(canvas, "Previous", Layout::Centered({120, 120}, {-300, 0})).GetGameObject();
        next = &engine::ui::MakePanel(canvas, "Next", Layout::Centered({120, 120}, {300, 0})).GetGameObject();
        snap = &view->object.AddComponent<ScrollSnap>(std::move(settings),
                                                      ScrollSnap::Buttons{previous->GetHandle(), next->GetHandle()});
        // Subscribed before Activate, so announcements made while the component starts are
        // recorded as well; a test that compares the list clears it first.
        _indexUpdates = snap->OnSnappedIndexUpdated().Subscribe(
            engine::Delegate<void(int32_t)>::Bind<&SnapTest::RecordIndex>(*this));
        Activate();
        Frame();
    }

    void Frame(float dt = FRAME) {
        time.Advance(dt);
        world.UpdateComponents();
    }
    void Settle() {
        for (int i = 0; i < 600 && snap->IsEasing(); ++i) Frame();
        ASSERT_FALSE(snap->IsEasing());
    }
    // A drag that moves the pages by dx (the pointer first crosses the drag threshold).
    void DragBy(float dx) {
        const glm::vec2 from{540.0f, 960.0f};
        // The pointer first moves by the threshold in the drag's own direction, and the frame lets
        // the component notice the drag. The pages then travel by dx, and the release at the same
        // point adds nothing.
        const glm::vec2 begin = from + glm::vec2(dx < 0 ? -1.0f : 1.0f, 0.0f) * engine::UiSystem::DRAG_THRESHOLD_PIXELS;
        Down(from);
        Hold(begin);
        Frame();
        EXPECT_TRUE(snap->IsDragging());
        Hold(begin + glm::vec2(dx, 0.0f));
        Up(begin + glm::vec2(dx, 0.0f));
    }
    float PanelX() const { return view->content.AnchoredPosition().x; }
    bool Shown(engine::GameObject* button) const { return button->ActiveSelf(); }
    void RecordIndex(int32_t index) { indexUpdates.push_back(index); }

    engine::LogCapture log;
    std::unique_ptr<engine::ui::ScrollViewWidget> view;
    ScrollSnap* snap = nullptr;
    engine::GameObject* previous = nullptr;
    engine::GameObject* next = nullptr;
    std::vector<int32_t> indexUpdates;

private:
    engine::Subscription _indexUpdates;
};

TEST_F(SnapTest, DragEndsOnTheNearestPageInTheMiddleAndAtBothEnds) {
    Build(4);
    EXPECT_FLOAT_EQ(snap->DistanceBetweenItems(), PAGE);
    EXPECT_FALSE(Shown(previous));
    EXPECT_TRUE(Shown(next));

    DragBy(-500.0f);  // page 1 is 100 px past the centre, page 2 300 px short of it
    EXPECT_EQ(snap->SnappedIndex(), 1);
    Settle();
    EXPECT_NEAR(PanelX(), -PAGE, 1.0f);
    EXPECT_TRUE(Shown(previous));
    EXPECT_TRUE(Shown(next));

    DragBy(-3000.0f);  // the scroll view stops at the last page
    EXPECT_EQ(snap->SnappedIndex(), 3);
    Settle();
    EXPECT_NEAR(PanelX(), -3 * PAGE, 1.0f);
    EXPECT_TRUE(Shown(previous));
    EXPECT_FALSE(Shown(next));

    DragBy(3000.0f);
    EXPECT_EQ(snap->SnappedIndex(), 0);
    Settle();
    EXPECT_NEAR(PanelX(), 0.0f, 1.0f);
    EXPECT_FALSE(Shown(previous));
    EXPECT_TRUE(Shown(next));
}

TEST_F(SnapTest, DragEndingHalfwayBetweenTwoPagesTakesTheLaterOne) {
    Build(4, engine::ScrollMovement::Unrestricted);
    // At x = -1000 the centres of pages 2 and 3 stand at 0 and 400 in a viewport whose centre is
    // 200. Both are 200 px away, and the tie goes to the later page.
    DragBy(-2.5f * PAGE);
    EXPECT_EQ(snap->SnappedIndex(), 3);
}

TEST_F(SnapTest, ADragStopsTheEasingUntilItEnds) {
    Build(4);
    snap->MoveToIndex(2);
    Frame();
    const float eased = PanelX();
    EXPECT_LT(eased, 0.0f);
    const glm::vec2 from{540.0f, 960.0f};
    Down(from);
    // The pointer stops right at the threshold, so the drag has begun but asks for no movement. A
    // panel that moved in the next two frames would be moved by the easing.
    Hold(from + glm::vec2(engine::UiSystem::DRAG_THRESHOLD_PIXELS, 0.0f));
    Frame();
    Frame();
    EXPECT_FALSE(snap->IsEasing());
    EXPECT_FLOAT_EQ(PanelX(), eased);
}

TEST_F(SnapTest, NextOnTheLastPageKeepsItHidesNextAndEasesBack) {
    Build(3);
    snap->MoveDirectlyToIndex(2);
    EXPECT_FLOAT_EQ(PanelX(), -2 * PAGE);
    EXPECT_FALSE(Shown(next));
    // 100 px short of page 2's place at -800. The index is clamped from 3 back to 2, yet the call
    // must still start an easing, or the panel would stay at -700.
    view->content.SetAnchoredPosition({-700.0f, view->content.AnchoredPosition().y});
    snap->MoveToNextIndex();
    EXPECT_EQ(snap->SnappedIndex(), 2);
    EXPECT_FALSE(Shown(next));
    Settle();
    EXPECT_NEAR(PanelX(), -2 * PAGE, 1.0f);

    snap->MoveToPreviousIndex();
    EXPECT_EQ(snap->SnappedIndex(), 1);
    EXPECT_TRUE(Shown(next));
    EXPECT_TRUE(Shown(previous));
}

TEST_F(SnapTest, EveryMoveIsClampedAndAnnouncedWithTheStoredIndex) {
    Build(4);
    // Drops what was announced during Build. -5 is stored as 0, 99 as 3, and the step back gives 3
    // - 1 = 2; the listener gets these and not the requested values.
    indexUpdates.clear();
    snap->MoveToIndex(-5);
    snap->MoveToIndex(99);
    snap->MoveToPreviousIndex();
    EXPECT_EQ(indexUpdates, (std::vector<int32_t>{0, 3, 2}));
}

TEST_F(SnapTest, FrameOfAFifthOfASecondReachesTheTargetInOneStep) {
    Build(4);
    snap->MoveToIndex(3);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(PanelX(), -3 * PAGE);
    Frame(0.2f);
    EXPECT_FALSE(snap->IsEasing());
}

TEST_F(SnapTest, ReplacedListKeepsTheIndexUntilTheNextMoveClampsIt) {
    Build(4);
    snap->MoveDirectlyToIndex(3);
    std::vector<engine::Handle<RectTransform>> two;
    for (int i = 0; i < 2; ++i)
        two.emplace_back(&engine::ui::MakePanel(view->content, "Other", Layout::Centered({200, 200}, {300.0f * i, 0})));
    snap->SetSnapItems(two);
    // Index 3 is past the end of a list of two and stays so until a move: 3 + 1 = 4 is then
    // clamped to 1.
    EXPECT_EQ(snap->SnappedIndex(), 3);
    Frame();
    EXPECT_FLOAT_EQ(snap->DistanceBetweenItems(), 300.0f) << "measured again on the next frame";
    snap->MoveToNextIndex();
    EXPECT_EQ(snap->SnappedIndex(), 1);
}

TEST_F(SnapTest, ListOfOnePageLogsTheErrorAndNeverMoves) {
    Build(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, Snap::TOO_FEW_ITEMS), 1u);
    snap->MoveToIndex(0);
    // Half a second of frames follows: an easing towards page 0 would pull the panel from -50 to
    // 0.
    view->content.SetAnchoredPosition({-50.0f, 0.0f});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(PanelX(), -50.0f);
}

TEST_F(SnapTest, AutoSnapEasesAlongItsAxisWithTheSceneSpacing) {
    RectTransform& panel = engine::ui::MakePanel(canvas, "Strip", Layout::Centered({100, 100}));
    panel.SetAnchoredPosition({0.0f, 25.0f});
    Snap::Settings settings;
    settings.scrollPanel = engine::Handle<RectTransform>(&panel);
    // The given spacing differs from the 40 px between the items, so a measured value would show
    // in the results.
    settings.distanceBetweenItems = 100.0f;
    for (int i = 0; i < 3; ++i)
        settings.snapItems.emplace_back(
            &engine::ui::MakePanel(panel, "Item", Layout::Centered({10, 10}, {40.0f * i, 0})));
    auto& autoSnap = panel.GetGameObject().AddComponent<AutoSnap>(std::move(settings));
    Activate();
    autoSnap.MoveToIndex(2);
    // The target is -2 * 100 = -200, and 0.05 s covers 0.4 of the way, which puts the panel at
    // -80.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -200.0f * 0.4f);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 25.0f) << "the other axis stays";
    for (int i = 0; i < 200 && autoSnap.IsActive(); ++i) Frame();
    EXPECT_FALSE(autoSnap.IsActive());
    EXPECT_NEAR(panel.AnchoredPosition().x, -200.0f, 0.1f) << "stops once a step is below 0.01";
    EXPECT_FLOAT_EQ(autoSnap.DistanceBetweenItems(), 100.0f) << "never measured";

    autoSnap.MoveDirectlyToIndex(1);
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(-100.0f, 25.0f));
}

}  // namespace
}  // namespace game::test

/*
 * Drags a scroll view with simulated pointer input and checks where its content ends up, which
 * handlers hear of the drag and how the viewport limits hits. Set-up builds and activates the
 * view, Drag plays a whole gesture, and ContentLeft reads the result. The viewport spans x 340 to
 * 740, so the left edge of the 1200 wide content may lie between -460 and 340.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// What a snapping list beside a scroll view implements: drag begin and end only.
class DragEndsProbe : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
};

// A 400 x 400 viewport in the middle of the screen, its 1200 x 400 content aligned left.
class ScrollRectDrag : public UiFixture {
protected:
    void SetUp() override {
        view = std::make_unique<ui::ScrollViewWidget>(
            ui::MakeScrollView(canvas, "List", ui::Layout::Centered({400, 400}), {1200, 400}, true, false));
        Activate();
    }

    float ContentLeft() const { return view->content.ScreenRect().min.x; }

    // The pointer travels the threshold plus the full distance, so the content moves by exactly to
    // - from. The two points must differ, because normalize divides by their distance.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Down(from);
        // Crossing the threshold begins the drag; movement counts from there.
        const glm::vec2 begin = from + glm::normalize(to - from) * UiSystem::DRAG_THRESHOLD_PIXELS;
        Hold(begin);
        Hold(begin + (to - from));
        Up(begin + (to - from));
    }

    std::unique_ptr<ui::ScrollViewWidget> view;
};

TEST_F(ScrollRectDrag, MovesContentAlongItsAxisWithinBounds) {
    ASSERT_FLOAT_EQ(ContentLeft(), 340.0f);

    Drag({600, 960}, {300, 1100});
    EXPECT_FLOAT_EQ(ContentLeft(), 40.0f) << "horizontal movement only";
    EXPECT_FLOAT_EQ(view->content.ScreenRect().min.y, 760.0f);

    // 40 - 1000 would be -960, but the right edges meet at 740 - 1200 = -460.
    Drag({600, 960}, {-400, 960});
    EXPECT_FLOAT_EQ(ContentLeft(), -460.0f) << "stops where the content's right edge meets the viewport's";

    // -460 + 900 would be 440, past the limit of 340.
    Drag({400, 960}, {1300, 960});
    EXPECT_FLOAT_EQ(ContentLeft(), 340.0f) << "stops where the left edges meet";
}

TEST_F(ScrollRectDrag, UnrestrictedFollowsThePointer) {
    view->scroll.SetMovementType(ScrollMovement::Unrestricted);
    // 340 + 400 = 740, which the bounds would otherwise cut back to 340.
    Drag({600, 960}, {1000, 960});
    EXPECT_FLOAT_EQ(ContentLeft(), 740.0f);
}

// The scroll view must not use up the drag: a second component on the same object hears of it too.
TEST_F(ScrollRectDrag, BeginAndEndReachOtherHandlersOnItsObject) {
    auto& probe = view->object.AddComponent<DragEndsProbe>();
    Drag({600, 960}, {500, 960});
    EXPECT_EQ(probe.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(view->scroll.IsDragging());
}

TEST_F(ScrollRectDrag, DragStartedOnAnItemButtonScrollsInsteadOfClicking) {
    // The item covers x 340 to 640, so the press at 400 starts on it. Scrolled by -100 it covers
    // 240 to 540, and 400 still hits it.
    ui::ButtonWidget item = ui::MakeButton(view->content, "Item", ui::Layout::At(ui::TOP_LEFT, {0, 0}, {300, 400}),
                                           "1");
    int clicks = 0;
    CountClicks(item.button, clicks);

    Drag({400, 960}, {300, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(ContentLeft(), 240.0f);

    Tap({400, 960});  // now at the item's right part, still inside the viewport
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectDrag, ContentOutsideTheViewportCannotBeHit) {
    // An offset of 450 puts the button at x 790 to 1090, wholly past the viewport's right edge at
    // 740.
    ui::ButtonWidget item = ui::MakeButton(view->content, "Far", ui::Layout::At(ui::TOP_LEFT, {450, 0}, {300, 400}),
                                           "3");
    int clicks = 0;
    CountClicks(item.button, clicks);

    Tap({900, 960});  // inside the item's rectangle, outside the viewport
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverUi());
    // Stops the test here if there is no clip rectangle, since the next line dereferences the
    // optional.
    ASSERT_TRUE(item.image.ClipRect().has_value());
    EXPECT_EQ(*item.image.ClipRect(), (UiRect{{340, 760}, {400, 400}}));
}

}  // namespace
}  // namespace engine::test

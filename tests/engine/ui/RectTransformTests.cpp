/*
 * Checks the arithmetic of UI rectangles: where a widget lands on the screen, how nesting, scale
 * and rotation change that, and when its layout stamp moves. A table of layouts covers single
 * widgets on the canvas, while the nesting tests build chains of rectangles and change an ancestor
 * between reads. Results are read straight after each change, without Activate or a world update,
 * so they must be current on demand. Y grows upwards from the bottom-left corner.
 */
#include "UiFixture.h"

#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

// The tolerance of a thousandth absorbs float rounding. A failure is reported at these lines and
// not at the caller, so what has to name the quantity that was off.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One row of the placement table. The expected rectangle is a minimum corner and a size, not two
// corners: {{440, 910}, {200, 100}} ends at {640, 1010}.
struct PlacementCase {
    const char* name;
    ui::Layout layout;
    UiRect expected;  // on the 1080 x 1920 screen
};

// Googletest finds this overload through the type's namespace and prints the name instead of the
// struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class RectTransformPlacement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformPlacement, ScreenRectFollowsAnchorsPivotAndSize) {
    const PlacementCase& c = GetParam();
    // Directly on the canvas, which fills the screen.
    RectTransform& rect = ui::MakePanel(canvas, "Widget", c.layout);
    const UiRect actual = rect.ScreenRect();
    ExpectNear(actual.min, c.expected.min, "min");
    ExpectNear(actual.size, c.expected.size, "size");
    // The pivot is a fraction of the rectangle. For a centred 200 x 100 widget, {440, 910} + {100,
    // 50} gives {540, 960}.
    ExpectNear(rect.Position(), c.expected.min + c.layout.pivot * c.expected.size, "pivot on screen");
}

// Spells out all five layout values, for cases such as a pivot that differs from the anchor.
ui::Layout Custom(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 sizeDelta, glm::vec2 pivot) {
    return ui::Layout{anchorMin, anchorMax, position, sizeDelta, pivot};
}

// Size is the anchor span plus the size delta; the pivot lies at its share of the span, moved by
// the position. In StretchWithOffPivot that gives 1080 - 100 = 980 and 1920 - 200 = 1720; pivot
// {0, 1} puts the left edge at 5 and the top at 1920, so the minimum y is 200. In TopBand the top
// is 1920 - 10 = 1910, less the height of 200 makes 1710. Unequal insets run left, bottom, right,
// top: 1080 - 10 - 30 = 1040.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformPlacement,
    ::testing::Values(
        PlacementCase{"CentredPoint", ui::Layout::Centered({200, 100}), {{440, 910}, {200, 100}}},
        PlacementCase{"CentredPointOffset", ui::Layout::Centered({200, 100}, {10, -20}), {{450, 890}, {200, 100}}},
        PlacementCase{"PivotAtCornerOfPointAnchor",
                      Custom({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}),
                      {{540, 960}, {100, 100}}},
        PlacementCase{"TopRightCorner", ui::Layout::At(ui::TOP_RIGHT, {-20, -30}, {100, 50}), {{960, 1840}, {100, 50}}},
        PlacementCase{"BottomLeftCorner", ui::Layout::At(ui::BOTTOM_LEFT, {10, 20}, {30, 40}), {{10, 20}, {30, 40}}},
        PlacementCase{"StretchEqualInsets", ui::Layout::Fill(50), {{50, 50}, {980, 1820}}},
        PlacementCase{"StretchUnequalInsets", ui::Layout::Fill(10, 20, 30, 40), {{10, 20}, {1040, 1860}}},
        // The pivot decides which edges the size delta takes from.
        PlacementCase{
            "StretchWithOffPivot", Custom({0, 0}, {1, 1}, {5, 0}, {-100, -200}, {0, 1}), {{5, 200}, {980, 1720}}},
        PlacementCase{"TopBand", ui::Layout::Row(1, -10, 200, 20), {{20, 1710}, {1040, 200}}},
        PlacementCase{"LeftColumn", ui::Layout::Column(0, 0, 300), {{0, 0}, {300, 1920}}},
        PlacementCase{"PartialAnchors",
                      Custom({0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 100}, {0.5f, 0.5f}),
                      {{270, 910}, {540, 100}}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

class RectTransformNesting : public UiFixture {};

// The panel spans {100, 200} to {500, 500}. An inset of 10 puts inner at {110, 210} to {490, 490},
// and corner shares that top-right point.
TEST_F(RectTransformNesting, ChildrenLayOutInTheNearestAncestorRectangle) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::At(ui::BOTTOM_LEFT, {100, 200}, {400, 300}));
    // A plain object between panel and child: the child still lays out in the panel.
    GameObject& group = panel.GetGameObject().CreateChild("Group");
    RectTransform& inner = ui::MakePanel(group, "Inner", ui::Layout::Fill(10));
    RectTransform& corner = ui::MakePanel(inner, "Corner", ui::Layout::At(ui::TOP_RIGHT, {0, 0}, {50, 50}));

    EXPECT_EQ(inner.ParentRect(), &panel);
    ExpectNear(inner.ScreenRect().min, {110, 210}, "inner min");
    ExpectNear(inner.ScreenRect().size, {380, 280}, "inner size");
    ExpectNear(corner.ScreenRect().Max(), {490, 490}, "corner in the inner's top-right");

    // The corner at {100, 200} stays put and distances from it double: the inset of 10 becomes 20,
    // and 380 x 280 becomes 760 x 560.
    panel.SetLocalScale({2, 2});  // about its pivot, its bottom-left corner
    ExpectNear(inner.ScreenRect().min, {120, 220}, "scaled inner min");
    ExpectNear(inner.ScreenRect().size, {760, 560}, "scaled inner size");
    ExpectNear(corner.LossyScale(), {2, 2}, "lossy scale");

    // Size is in the rectangle's own units, so the scale of 2 doesn't show in it: 600 - 20 = 580.
    panel.SetSizeDelta({600, 300});  // the stretched child follows its parent's size
    ExpectNear(inner.Size(), {580, 280}, "inner follows the parent");
}

// LayoutStamp follows the rectangles it lays out in, also after they change: a rectangle added
// between, the object moved under another panel, a rectangle on its way out.
TEST_F(RectTransformNesting, LayoutStampFollowsTheCurrentAncestors) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    RectTransform& other = ui::MakePanel(canvas, "Other", ui::Layout::Fill());
    GameObject& group = panel.GetGameObject().CreateChild("Group");
    RectTransform& inner = ui::MakePanel(group, "Inner", ui::Layout::Fill());

    // Stamps are compared with an earlier reading and never with a fixed number: greater means
    // some layout input changed, equal means none did.
    uint64_t stamp = inner.LayoutStamp();
    panel.SetSizeDelta({10, 10});
    EXPECT_GT(inner.LayoutStamp(), stamp);

    RectTransform& between = group.AddComponent<RectTransform>();
    // Read again after the component was added, so the next check sees the pivot change alone.
    stamp = inner.LayoutStamp();
    between.SetPivot({0.0f, 0.0f});
    EXPECT_GT(inner.LayoutStamp(), stamp);

    inner.GetGameObject().SetParent(&other.GetGameObject());
    other.SetPivot({0.2f, 0.2f});
    // Taken after the move and after other's change, so only the former ancestors could alter it
    // in the lines that follow.
    stamp = inner.LayoutStamp();
    panel.SetSizeDelta({20, 20});
    between.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(inner.LayoutStamp(), stamp);  // no longer its ancestors

    inner.GetGameObject().SetParent(&group);
    EXPECT_GT(inner.LayoutStamp(), stamp);  // between's pivot counts again
    // From here between must stop counting at once, while panel, above it, still does. The
    // reference is used after Destroy, so the test relies on the component being freed later.
    world.Destroy(between);
    stamp = inner.LayoutStamp();
    between.SetPivot({0.1f, 0.1f});
    EXPECT_EQ(inner.LayoutStamp(), stamp);
    panel.SetSizeDelta({30, 30});
    EXPECT_GT(inner.LayoutStamp(), stamp);
}

// Unequal scales expose a mix-up of the axes or of own and screen units. The child's anchors span
// the panel's 400 x 400, so a width of 100 means a size delta of -300. On screen it is 100 x 0.5 =
// 50 wide and 50 x 2 = 100 high.
TEST_F(RectTransformNesting, SetPositionAndSizeRoundTripThroughScaledParents) {
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Centered({400, 400}));
    panel.SetLocalScale({0.5f, 2.0f});
    RectTransform& child = ui::MakePanel(panel, "Child", ui::Layout::Fill(20));

    child.SetPosition({300, 700});
    ExpectNear(child.Position(), {300, 700}, "pivot where it was put");

    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    ExpectNear(child.Size(), {100, 50}, "size in own units");
    ExpectNear(child.ScreenRect().size, {50, 100}, "size on screen, scaled by the parent");
}

// Before the turn the bar covers {440, 910} to {640, 1010}, which leaves out y 1040. A quarter
// turn about its centre makes that {490, 860} to {590, 1060}, so the first point is now inside and
// {620, 960} is outside.
TEST_F(RectTransformNesting, RotationTurnsCornersAndHitArea) {
    RectTransform& bar = ui::MakePanel(canvas, "Bar", ui::Layout::Centered({200, 100}));
    EXPECT_FALSE(bar.ContainsScreenPoint({540, 1040}));

    bar.SetLocalRotationDegrees(90);
    EXPECT_NEAR(bar.LocalRotationDegrees(), 90.0f, 1e-3f);
    EXPECT_NEAR(bar.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f) << "the object's transform turns";
    ExpectNear(bar.ScreenRect().size, {100, 200}, "upright bounds");
    // Corners keep their index as they turn. The offset {-100, -50} from the centre {540, 960}
    // becomes {50, -100}.
    ExpectNear(bar.ScreenCorners()[0], {590, 860}, "bottom-left corner turned to the lower right");
    EXPECT_TRUE(bar.ContainsScreenPoint({540, 1040}));
    EXPECT_FALSE(bar.ContainsScreenPoint({620, 960}));
}

}  // namespace
}  // namespace engine::test

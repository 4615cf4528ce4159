/*
 * Checks the polygons that BuildImagePieces makes for a UI image and the sprite looks it draws
 * from. One parameterised test compares the summed area with the share each fill should cover.
 * Area alone cannot tell which side a fill starts from, so a second test looks at the bounds. The
 * rest cover flag bands, tinting and the lookup of sprite ids.
 */
#include "engine/desktop/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

// Centred on the origin and twice as wide as it is tall or more, so mixed-up axes show: x runs
// from -50 to 50, y from -20 to 20.
const UiRect RECT{{-50.0f, -20.0f}, {100.0f, 40.0f}};
// Radial fills sweep the angle evenly, so their area grows in proportion only on a square or a
// circle.
const UiRect SQUARE{{-30.0f, 10.0f}, {80.0f, 80.0f}};

float TotalArea(const std::vector<ImagePiece>& pieces) {
    float area = 0.0f;
    for (const ImagePiece& piece : pieces) area += PolygonArea(piece.points);
    return area;
}

struct AreaCase {
    const char* name;
    const char* spriteId;
    ImageType type;
    FillMethod method;
    float amount;
    float expectedFraction;  // of the rectangle's area

    // Found by GoogleTest when it prints a parameter, so a failure shows the case's name instead
    // of raw bytes.
    friend void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }
};

class ImageGeometryArea : public testing::TestWithParam<AreaCase> {};

TEST_P(ImageGeometryArea, CoversTheFilledShare) {
    const AreaCase& c = GetParam();
    const auto pieces = BuildImagePieces(LookForSprite(c.spriteId), SQUARE, glm::vec4(1.0f), c.type, c.method,
                                         c.amount);
    // The area is signed by winding, so this rejects clockwise pieces and also degenerate ones: an
    // empty fill has to return no pieces, not pieces of zero area.
    for (const ImagePiece& piece : pieces) EXPECT_GT(PolygonArea(piece.points), 0.0f) << "counter-clockwise";
    EXPECT_NEAR(TotalArea(pieces) / (SQUARE.size.x * SQUARE.size.y), c.expectedFraction, 0.01f);
}

// The share of its bounding square that a circle covers, about 0.785.
constexpr float QUARTER_DISC = std::numbers::pi_v<float> / 4.0f;

// Circle cases scale the amount by that share: 0.8 * 0.785 is about 0.628. The button loses the
// four corners of a square half as wide as the whole, a quarter of the area: 1 - 0.215 * 0.25 is
// about 0.946, which means a corner radius of 20 on a side of 80. A NaN amount must count as no
// fill.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageGeometryArea,
    testing::Values(
        AreaCase{"SimpleIgnoresAmount", "", ImageType::Simple, FillMethod::Horizontal, 0.3f, 1.0f},
        AreaCase{"HorizontalHalf", "", ImageType::Filled, FillMethod::Horizontal, 0.5f, 0.5f},
        AreaCase{"VerticalQuarter", "", ImageType::Filled, FillMethod::Vertical, 0.25f, 0.25f},
        AreaCase{"RadialQuarter", "", ImageType::Filled, FillMethod::Radial, 0.25f, 0.25f},
        AreaCase{"RadialOverHalf", "circle", ImageType::Filled, FillMethod::Radial, 0.8f, 0.8f * QUARTER_DISC},
        AreaCase{"RadialFull", "", ImageType::Filled, FillMethod::Radial, 1.0f, 1.0f},
        AreaCase{"RadialCircleHalf", "circle", ImageType::Filled, FillMethod::Radial, 0.5f, QUARTER_DISC * 0.5f},
        AreaCase{"EmptyFill", "", ImageType::Filled, FillMethod::Radial, 0.0f, 0.0f},
        AreaCase{"NanFillIsEmpty", "", ImageType::Filled, FillMethod::Horizontal,
                 std::numeric_limits<float>::quiet_NaN(), 0.0f},
        AreaCase{"FlagBandsCoverAll", "flag/3", ImageType::Simple, FillMethod::Horizontal, 1.0f, 1.0f},
        AreaCase{"FlagBandsFillToo", "flag/0", ImageType::Filled, FillMethod::Horizontal, 0.5f, 0.5f},
        AreaCase{"RoundedLosesCorners", "button", ImageType::Simple, FillMethod::Horizontal, 1.0f,
                 1.0f - (1.0f - QUARTER_DISC) * 0.25f}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// Starts inside out, so the first point sets both corners. The upper corner needs lowest(), since
// min() is the smallest positive float and would hide negative coordinates. Without points the
// bounds stay inside out.
struct Bounds {
    glm::vec2 lower{std::numeric_limits<float>::max()};
    glm::vec2 upper{std::numeric_limits<float>::lowest()};
};

Bounds BoundsOf(const std::vector<ImagePiece>& pieces) {
    Bounds bounds;
    for (const ImagePiece& piece : pieces) {
        for (const glm::vec2 point : piece.points) {
            bounds.lower = glm::min(bounds.lower, point);
            bounds.upper = glm::max(bounds.upper, point);
        }
    }
    return bounds;
}

TEST(ImageGeometry, FillsGrowFromLeftBottomAndTwelveOClockClockwise) {
    const SpriteLook& plain = LookForSprite("");
    const Bounds horizontal = BoundsOf(
        BuildImagePieces(plain, RECT, glm::vec4(1.0f), ImageType::Filled, FillMethod::Horizontal, 0.25f));
    EXPECT_FLOAT_EQ(horizontal.lower.x, -50.0f);
    // A quarter of the width from the left: -50 + 0.25 * 100 = -25.
    EXPECT_FLOAT_EQ(horizontal.upper.x, -25.0f);

    const Bounds vertical = BoundsOf(
        BuildImagePieces(plain, RECT, glm::vec4(1.0f), ImageType::Filled, FillMethod::Vertical, 0.25f));
    EXPECT_FLOAT_EQ(vertical.lower.y, -20.0f);
    // A quarter of the height from the bottom: -20 + 0.25 * 40 = -10.
    EXPECT_FLOAT_EQ(vertical.upper.y, -10.0f);

    // A quarter turn clockwise from twelve o'clock is the top-right quadrant.
    const Bounds radial = BoundsOf(
        BuildImagePieces(plain, RECT, glm::vec4(1.0f), ImageType::Filled, FillMethod::Radial, 0.25f));
    // The wedge's lower left corner is the rectangle's centre, here the origin. A turn the other
    // way would reach x = -50.
    EXPECT_NEAR(radial.lower.x, 0.0f, 1e-4f);
    EXPECT_NEAR(radial.lower.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(radial.upper.x, 50.0f);
    EXPECT_FLOAT_EQ(radial.upper.y, 20.0f);
}

TEST(ImageGeometry, FlagBandsRunTopToBottomTintedByTheImageColour) {
    const SpriteLook& flag = LookForSprite("flag/1");
    // Asserted, not expected, because the lines below index the bands and pieces.
    ASSERT_EQ(flag.bands.size(), 3u);
    ASSERT_FALSE(flag.verticalBands);
    const glm::vec4 tint(1.0f, 1.0f, 1.0f, 0.5f);
    const auto pieces = BuildImagePieces(flag, RECT, tint, ImageType::Simple, FillMethod::Horizontal, 1.0f);
    ASSERT_EQ(pieces.size(), 3u);
    // y points up, so the first band touches the top edge at 20 and the last one the bottom at
    // -20.
    EXPECT_FLOAT_EQ(BoundsOf({pieces[0]}).upper.y, 20.0f);
    EXPECT_FLOAT_EQ(BoundsOf({pieces[2]}).lower.y, -20.0f);
    // The product goes channel by channel, so the band keeps its colour and takes half its alpha
    // from the tint.
    EXPECT_EQ(pieces[1].colour, flag.bands[1] * tint);
}

TEST(SpriteLook, FlagIdsCycleAndUnknownIdsArePlainRectangles) {
    // Compares addresses: ids 2 and 12 must give the very same look, so the cycle's length divides
    // 10.
    EXPECT_EQ(&LookForSprite("flag/2"), &LookForSprite("flag/12"));
    EXPECT_NE(&LookForSprite("flag/2"), &LookForSprite("flag/3"));
    // An id with no number, a non-number or a negative one is not wrapped into the cycle; it falls
    // back to the plain look like an unknown name.
    for (const char* id : {"", "no-such-sprite", "flag/", "flag/x", "flag/-1"}) {
        const SpriteLook& look = LookForSprite(id);
        EXPECT_EQ(look.shape, SpriteShape::Rectangle) << id;
        EXPECT_TRUE(look.bands.empty()) << id;
    }
    EXPECT_EQ(LookForSprite("circle").shape, SpriteShape::Ellipse);
}

}  // namespace
}  // namespace engine

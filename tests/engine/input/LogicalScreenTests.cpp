#include "engine/input/LogicalScreen.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct ScreenCase {
    const char* name;
    int windowWidth, windowHeight;
    float scale;
    WindowRect viewport;
    glm::vec2 window;   // a window point
    glm::vec2 logical;  // where it lands
};

class LogicalScreenMapping : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LogicalScreenMapping, FitsLetterboxedAndFlipsY) {
    const ScreenCase& c = GetParam();
    LogicalScreen screen(c.windowWidth, c.windowHeight);
    EXPECT_FLOAT_EQ(screen.Scale(), c.scale);
    EXPECT_FLOAT_EQ(screen.Viewport().x, c.viewport.x);
    EXPECT_FLOAT_EQ(screen.Viewport().y, c.viewport.y);
    EXPECT_FLOAT_EQ(screen.Viewport().width, c.viewport.width);
    EXPECT_FLOAT_EQ(screen.Viewport().height, c.viewport.height);

    glm::vec2 logical = screen.WindowToLogical(c.window);
    EXPECT_NEAR(logical.x, c.logical.x, 1e-3f);
    EXPECT_NEAR(logical.y, c.logical.y, 1e-3f);
    glm::vec2 back = screen.LogicalToWindow(logical);
    EXPECT_NEAR(back.x, c.window.x, 1e-3f);
    EXPECT_NEAR(back.y, c.window.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    LogicalScreen, LogicalScreenMapping,
    ::testing::Values(
        // Same shape at half size: no bars; the window's top-left is the logical top-left.
        ScreenCase{"HalfSizeTopLeft", 540, 960, 0.5f, {0, 0, 540, 960}, {0, 0}, {0, 1920}},
        ScreenCase{"HalfSizeBottomRight", 540, 960, 0.5f, {0, 0, 540, 960}, {540, 960}, {1080, 0}},
        // Landscape window: bars left and right.
        ScreenCase{"LandscapeCentre", 1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}, {960, 540}, {540, 960}},
        ScreenCase{"LandscapeViewportCorner", 1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}, {656.25f, 1080}, {0, 0}},
        // Taller phone: bars at top and bottom.
        ScreenCase{"TallTopEdge", 1080, 2400, 1.0f, {0, 240, 1080, 1920}, {0, 240}, {0, 1920}},
        ScreenCase{"TallOnTheBar", 1080, 2400, 1.0f, {0, 240, 1080, 1920}, {540, 100}, {540, 2060}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogicalScreen, BarsAreOutsideAndDegenerateWindowsStayFinite) {
    LogicalScreen screen(1920, 1080);
    EXPECT_FALSE(screen.Contains({100, 540}));
    EXPECT_TRUE(screen.Contains({960, 540}));

    LogicalScreen empty(0, 0);
    glm::vec2 p = empty.WindowToLogical({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine::test

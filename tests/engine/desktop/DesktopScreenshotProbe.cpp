// Runs under a (virtual) X display: opens the real window, renders a few frames of a small
// scene and checks the written screenshot.
#include "engine/camera/Camera.h"
#include "engine/desktop/WindowLoop.h"
#include "engine/input/LogicalScreen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <memory>

namespace engine {
namespace {

const std::filesystem::path SCREENSHOT = "desktop_screenshot.png";
// The two meshes stand at equal distances left and right of the camera's axis and at its height,
// so they appear on the middle line of the picture, clear of the panel below.
const glm::vec3 BOX_POSITION{-1.2f, 1.0f, 0.0f};
const glm::vec3 SPHERE_POSITION{1.2f, 1.0f, 0.0f};
// In logical screen units with y counted from the bottom. The panel covers x 140 to 940 and y 250
// to 550.
const glm::vec2 PANEL_CENTRE{540.0f, 400.0f};
const glm::vec2 PANEL_SIZE{800.0f, 300.0f};

// A decoded image with three bytes per pixel, rows stored from the top. At does no range check, so
// the caller must keep the pixel inside the width and height.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    glm::ivec3 At(glm::ivec2 pixel) const {
        // The offset in bytes: in a picture 540 wide, pixel (10, 2) starts at (2 * 540 + 10) * 3 =
        // 3270.
        const size_t i = (static_cast<size_t>(pixel.y) * static_cast<size_t>(width) + static_cast<size_t>(pixel.x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture Load(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, which is what the size below and At rely
    // on; channels only receives the file's own count. A missing file leaves the width at 0, which
    // the tests check for.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return picture;
    picture.rgb.assign(data, data + static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
    stbi_image_free(data);
    return picture;
}

// Pixels of the square of half-size `radius` around a logical point that satisfy `test`, as a
// fraction.
template <class Test>
float ShareAround(const Picture& picture, glm::vec2 logicalPoint, int radius, Test test) {
    const LogicalScreen screen(picture.width, picture.height);
    // The point is logical but the radius is in picture pixels, so the sampled square has the same
    // pixel count at any window size: radius 6 gives 13 * 13 = 169 pixels.
    const glm::ivec2 centre(screen.LogicalToWindow(logicalPoint));
    int hits = 0;
    int total = 0;
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
            // Pixels beyond the border count neither as hits nor in the total, so a square cut by
            // the edge is judged by its visible part.
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            ++total;
            if (test(picture.At({x, y}))) ++hits;
        }
    }
    // A square wholly outside the picture yields 0, which fails the lower bounds in the tests
    // instead of dividing by zero.
    return total == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(total);
}

// Ratios tolerate shading, which scales the channels together. The floor of 80 keeps out
// near-black pixels such as (3, 0, 0), where the ratio alone would pass.
bool RedDominant(glm::ivec3 c) { return c.r > 80 && c.r > 3 * c.g && c.r > 3 * c.b; }
bool GreenDominant(glm::ivec3 c) { return c.g > 80 && c.g > 3 * c.r && c.g > 3 * c.b; }
bool Bright(glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Dark(glm::ivec3 c) { return c.r < 60 && c.g < 60 && c.b < 60; }

// Mesa's software driver keeps allocations that only its own globals reach; unloaded when the
// display closes, they would look leaked to LeakSanitizer. Keeping it resident avoids that.
void KeepSoftwareGlDriverLoaded() {
    // The static makes the load happen once per process. A null result, as when the file does not
    // exist, is ignored and the test goes on.
    static void* driver = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    (void)driver;
}

// Builds the scene that both tests photograph: a red box, a green sphere and a dark panel with
// white text, in front of a greyish camera background. The window itself opens later, in
// RunWindowLoop.
class DesktopScreenshot : public testing::Test {
protected:
    void SetUp() override {
        KeepSoftwareGlDriverLoaded();
        World& world = engine.GetWorld();
        Scene& scene = world.CreateScene("Probe");
        GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 1.0f, -8.0f});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetBackgroundColor({0.2f, 0.2f, 0.25f, 1.0f});

        GameObject& box = scene.CreateObject("Box");
        box.GetTransform().SetPosition(BOX_POSITION);
        box.GetTransform().SetEulerAngles({20.0f, 30.0f, 0.0f});
        box.AddComponent<MeshRenderer>(MeshShape::Box(glm::vec3(1.2f)), glm::vec4(0.9f, 0.1f, 0.1f, 1.0f));
        GameObject& sphere = scene.CreateObject("Sphere");
        sphere.GetTransform().SetPosition(SPHERE_POSITION);
        sphere.AddComponent<MeshRenderer>(MeshShape::Sphere(0.7f), glm::vec4(0.1f, 0.8f, 0.2f, 1.0f));

        Canvas& canvas = ui::MakeCanvas(scene, "Canvas");
        // The panel is placed by its bottom edge, so half its height comes off the centre: 400 -
        // 150 = 250.
        Image& panel = ui::MakeImage(
            canvas, "Panel", ui::Layout::At(ui::BOTTOM_CENTRE, {0.0f, PANEL_CENTRE.y - PANEL_SIZE.y / 2}, PANEL_SIZE),
            glm::vec4(0.08f, 0.08f, 0.1f, 1.0f), "panel");
        ui::MakeText(panel, "Label", ui::Layout::Fill(), "HELLO", {.fontSize = 160.0f});

        world.ActivateScene(scene, nullptr);
    }

    // Static because it is called to initialise the engine member, before the fixture is complete.
    static EngineSettings Settings() {
        EngineSettings settings;
        settings.backgroundThread = false;
        return settings;
    }

    Engine engine{Settings()};
    Camera* camera = nullptr;
};

TEST_F(DesktopScreenshot, ShowsTheMeshesAndTheTextOnThePanel) {
    // A picture left by an earlier run would otherwise be read back and could pass even if this
    // run wrote none.
    std::filesystem::remove(SCREENSHOT);
    WindowLoopOptions options;
    // The loop ends by itself after this many frames; no event has to close the window.
    options.frames = 5;
    options.screenshotPath = SCREENSHOT;
    ASSERT_TRUE(RunWindowLoop(engine, options)) << "no usable display or OpenGL 3.3 (see the log above)";

    const Picture picture = Load(SCREENSHOT);
    ASSERT_GT(picture.width, 0) << "the screenshot could not be read back";
    EXPECT_LT(std::abs(static_cast<float>(picture.width) / picture.height - LogicalScreen::ASPECT), 0.01f);

    // The projection gives logical coordinates, which ShareAround converts to the real window
    // size. The checks thus follow the camera and do not depend on fixed pixels.
    const glm::vec3 box = camera->WorldToScreenPoint(BOX_POSITION);
    const glm::vec3 sphere = camera->WorldToScreenPoint(SPHERE_POSITION);
    EXPECT_GT(ShareAround(picture, glm::vec2(box), 6, RedDominant), 0.9f) << "the red box";
    EXPECT_GT(ShareAround(picture, glm::vec2(sphere), 6, GreenDominant), 0.9f) << "the green sphere";

    // White letters on the dark panel: some bright pixels in the middle, dark at its edges.
    const float bright = ShareAround(picture, PANEL_CENTRE, 60, Bright);
    // The lower bound fails when no text is drawn, the upper one when the patch is a solid bright
    // block instead of letters.
    EXPECT_GT(bright, 0.05f) << "the text";
    EXPECT_LT(bright, 0.7f) << "the text";
    // Samples around (170, 400), 30 units inside the panel's left edge.
    EXPECT_GT(ShareAround(picture, PANEL_CENTRE + glm::vec2(-PANEL_SIZE.x / 2 + 30, 0), 8, Dark), 0.9f) << "the panel";
}

// While a Sky stands, the view behind the meshes is its colour, not the camera's background.
TEST_F(DesktopScreenshot, ASkyReplacesTheCamerasBackground) {
    // Scene 0 is the one SetUp created. The sky is red because the camera's background is nearly
    // grey and could not pass RedDominant.
    engine.GetWorld().SceneAt(0).CreateObject("Sky").AddComponent<Sky>(glm::vec4(0.85f, 0.1f, 0.1f, 1.0f));
    std::filesystem::remove(SCREENSHOT);
    WindowLoopOptions options;
    options.frames = 3;
    options.screenshotPath = SCREENSHOT;
    ASSERT_TRUE(RunWindowLoop(engine, options)) << "no usable display or OpenGL 3.3 (see the log above)";

    const Picture picture = Load(SCREENSHOT);
    ASSERT_GT(picture.width, 0) << "the screenshot could not be read back";
    const glm::vec3 sphere = camera->WorldToScreenPoint(SPHERE_POSITION);
    // A point near the top left corner, away from the meshes and the panel, where only the
    // backdrop shows.
    EXPECT_GT(ShareAround(picture, {100.0f, 1800.0f}, 6, RedDominant), 0.9f) << "the sky";
    EXPECT_GT(ShareAround(picture, glm::vec2(sphere), 6, GreenDominant), 0.9f) << "the sphere in front of it";
}

}  // namespace
}  // namespace engine

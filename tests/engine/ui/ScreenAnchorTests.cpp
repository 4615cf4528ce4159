/*
 * Checks that a widget tied to a world object stays over that object's place on the screen.
 * Expected points come from the camera's own WorldToScreenPoint, so the tests cover the following
 * and not the projection. One test calls Place directly; the others run the world's component
 * update, which must do the placing by itself. A placement depends on the camera, the target, the
 * widget and its parent, and the table at the end changes one thing per case.
 */
#include "UiFixture.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenAnchor.h"

#include <functional>

namespace engine::test {
namespace {

class ScreenAnchorTest : public UiFixture {
protected:
    // The base fixture is already built when this body runs, so world and scene can be used. The
    // camera looks along +z and slightly down, which keeps targets at z 5 to 8 in front of it.
    ScreenAnchorTest() {
        world.AddSystem(std::make_unique<CameraRegistry>());
        GameObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<Camera>();
        cameraObject.GetTransform().SetPosition({0.0f, 2.0f, -3.0f});
        cameraObject.GetTransform().LookAt({0.0f, 0.0f, 6.0f});
    }

    Camera* camera = nullptr;
};

TEST_F(ScreenAnchorTest, KeepsTheWidgetOverItsTargetAsTheTargetMoves) {
    GameObject& target = scene.CreateObject("Target");
    Image& label = ui::MakeImage(canvas, "Label", ui::Layout::Centered({40, 40}), glm::vec4(1.0f));
    // The first offset is in world units and applies before projection; the second is in screen
    // pixels and applies after it. That is why the expected point adds {0, 1, 0} inside
    // WorldToScreenPoint and 20 outside it.
    auto& anchor = label.GetGameObject().AddComponent<ScreenAnchor>(target.GetHandle(), glm::vec3(0, 1, 0),
                                                                    glm::vec2(0, 20));
    Activate();

    // The second position is off to the side and further away, so a widget that was placed once
    // and then left alone would fail.
    for (const glm::vec3 position : {glm::vec3(0, 0, 5), glm::vec3(1.5f, 0, 8)}) {
        target.GetTransform().SetPosition(position);
        anchor.Place();
        const glm::vec3 expected = camera->WorldToScreenPoint(position + glm::vec3(0, 1, 0));
        const glm::vec2 centre = label.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
        EXPECT_NEAR(centre.x, expected.x, 0.5f);
        EXPECT_NEAR(centre.y, expected.y + 20.0f, 0.5f);
    }

    // Behind the camera, or once the target is gone, the widget stays where it was.
    const glm::vec2 before = label.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
    // The camera stands at z -3 and looks towards +z, so z -10 is behind it.
    target.GetTransform().SetPosition({0, 0, -10});
    anchor.Place();
    // An empty handle means no target. The comparison below covers both placements and is exact,
    // because neither of them may move the widget at all.
    anchor.SetTarget({});
    anchor.Place();
    EXPECT_EQ(label.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center(), before);
}

// The anchor keeps the RectTransform it found, and finds the next one once that one is gone.
TEST_F(ScreenAnchorTest, PlacesARectTransformThatReplacedTheFirst) {
    GameObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({0.5f, 0.0f, 5.0f});
    Image& label = ui::MakeImage(canvas, "Label", ui::Layout::Centered({40, 40}), glm::vec4(1.0f));
    GameObject& widget = label.GetGameObject();
    widget.AddComponent<ScreenAnchor>(target.GetHandle());
    Activate();
    // Lets the anchor find and keep the first RectTransform. Without this update it would meet
    // only the replacement, and the test would show nothing about letting go of the old one.
    world.UpdateComponents();

    // The replacement is added right after Destroy, with no update in between, so the anchor must
    // tell the two apart on the same object.
    world.Destroy(*widget.GetComponent<RectTransform>());
    RectTransform& replacement = widget.AddComponent<RectTransform>();
    world.UpdateComponents();
    const glm::vec3 expected = camera->WorldToScreenPoint(target.GetTransform().Position());
    // Compares Position, the pivot on screen, because the replacement has a default layout and not
    // the label's centred one.
    EXPECT_NEAR(replacement.Position().x, expected.x, 0.5f);
    EXPECT_NEAR(replacement.Position().y, expected.y, 0.5f);
}

// One change after which the widget must be placed anew. The callback gets everything a case may
// alter and uses just one of the four; the name labels the test.
struct FollowCase {
    const char* name;
    std::function<void(Camera&, GameObject& target, RectTransform& panel, RectTransform& label)> change;
};

// Makes googletest show a case by its name.
void PrintTo(const FollowCase& followCase, std::ostream* os) { *os << followCase.name; }

class ScreenAnchorFollows : public ScreenAnchorTest, public ::testing::WithParamInterface<FollowCase> {};

// After each frame's LateUpdate the widget sits over its target, whatever moved since the last.
TEST_P(ScreenAnchorFollows, AfterTheFramesUpdate) {
    GameObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({0.5f, 0.0f, 5.0f});
    // The label sits inside a panel so that cases can also move and scale its parent.
    RectTransform& panel = ui::MakePanel(canvas, "Panel", ui::Layout::Fill());
    Image& label = ui::MakeImage(panel, "Label", ui::Layout::Centered({40, 40}), glm::vec4(1.0f));
    label.GetGameObject().AddComponent<ScreenAnchor>(target.GetHandle());
    RectTransform& rect = *label.GetGameObject().GetComponent<RectTransform>();
    Activate();
    // Puts the widget over the target before the change. An anchor that skips work while nothing
    // has changed must then notice this one change in the second update.
    world.UpdateComponents();

    GetParam().change(*camera, target, panel, rect);
    world.UpdateComponents();
    // Worked out after the change, from the camera and target as they are now. The anchor was made
    // without offsets, so the target's own projection is the expected centre.
    const glm::vec3 expected = camera->WorldToScreenPoint(target.GetTransform().Position());
    EXPECT_NEAR(rect.ScreenRect().Center().x, expected.x, 0.5f);
    EXPECT_NEAR(rect.ScreenRect().Center().y, expected.y, 0.5f);
}

// The last three cases leave camera and target alone. A widget moved to {300, 300} must be brought
// back, and a moved or scaled panel changes where the same anchored position lands, so that
// position has to be worked out again.
INSTANTIATE_TEST_SUITE_P(Changes, ScreenAnchorFollows,
                         ::testing::Values(FollowCase{"CameraMoved",
                                                      [](Camera& c, GameObject&, RectTransform&, RectTransform&) {
                                                          c.GetTransform().SetPosition({1.0f, 3.0f, -2.0f});
                                                      }},
                                           FollowCase{"CameraTurned",
                                                      [](Camera& c, GameObject&, RectTransform&, RectTransform&) {
                                                          c.GetTransform().LookAt({-1.0f, 0.0f, 6.0f});
                                                      }},
                                           FollowCase{"FieldOfViewChanged",
                                                      [](Camera& c, GameObject&, RectTransform&, RectTransform&) {
                                                          c.SetFieldOfView(40.0f);
                                                      }},
                                           FollowCase{"TargetMoved",
                                                      [](Camera&, GameObject& t, RectTransform&, RectTransform&) {
                                                          t.GetTransform().SetPosition({-1.0f, 0.5f, 7.0f});
                                                      }},
                                           FollowCase{"WidgetMovedAway",
                                                      [](Camera&, GameObject&, RectTransform&, RectTransform& l) {
                                                          l.SetAnchoredPosition({300, 300});
                                                      }},
                                           FollowCase{"PanelMoved",
                                                      [](Camera&, GameObject&, RectTransform& p, RectTransform&) {
                                                          p.SetAnchoredPosition({-80, 40});
                                                      }},
                                           FollowCase{"PanelScaled",
                                                      [](Camera&, GameObject&, RectTransform& p, RectTransform&) {
                                                          p.SetLocalScale({0.5f, 0.5f});
                                                      }}),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test

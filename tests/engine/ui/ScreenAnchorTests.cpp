#include "UiFixture.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenAnchor.h"

namespace engine::test {
namespace {

class ScreenAnchorTest : public UiFixture {
protected:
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
    auto& anchor = label.GetGameObject().AddComponent<ScreenAnchor>(target.GetHandle(), glm::vec3(0, 1, 0),
                                                                    glm::vec2(0, 20));
    Activate();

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
    target.GetTransform().SetPosition({0, 0, -10});
    anchor.Place();
    anchor.SetTarget({});
    anchor.Place();
    EXPECT_EQ(label.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center(), before);
}

}  // namespace
}  // namespace engine::test

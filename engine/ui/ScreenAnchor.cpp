#include "engine/ui/ScreenAnchor.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScreenAnchor::Place() {
    GameObject* target = _target.Get();
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    const CameraRegistry* cameras = GetWorld().GetSystem<CameraRegistry>();
    const Camera* camera = cameras ? cameras->GetMainCamera() : nullptr;
    if (!target || !rect || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _worldOffset);
    if (screen.z <= 0.0f) return;
    rect->SetPosition(glm::vec2(screen) + _screenOffset);
}

}  // namespace engine

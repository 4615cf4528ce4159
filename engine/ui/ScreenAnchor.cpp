/*
 * Projects a point of the scene through the main camera and moves the widget's pivot onto it.
 * LateUpdate compares a fresh snapshot of ids and change stamps with the one Place stored, and
 * calls Place only when they differ or none is valid. The camera registry and the RectTransform
 * are kept between updates.
 */
#include "engine/ui/ScreenAnchor.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Camera* ScreenAnchor::MainCamera() {
    // The world's systems outlive every component: once found, the registry stays.
    if (!_cameras) _cameras = GetWorld().GetSystem<CameraRegistry>();
    return _cameras ? _cameras->GetMainCamera() : nullptr;
}

ScreenAnchor::Inputs ScreenAnchor::InputsOf(const GameObject& target, const RectTransform& rect,
                                            const Camera& camera) const {
    return Inputs{target.Id(),
                  target.GetTransform().WorldChangeStamp(),
                  camera.Id(),
                  camera.GetTransform().WorldChangeStamp(),
                  camera.SettingsVersion(),
                  GetTransform().WorldChangeStamp(),
                  rect.LayoutStamp()};
}

RectTransform* ScreenAnchor::Rect() {
    RectTransform* rect = _rect.Get();
    if (!rect || rect->IsDestroyPending()) {
        rect = GetGameObject().GetComponent<RectTransform>();
        _rect = Handle<RectTransform>(rect);
    }
    return rect;
}

void ScreenAnchor::Place() {
    GameObject* target = _target.Get();
    RectTransform* rect = Rect();
    const Camera* camera = MainCamera();
    // Cleared before the early return, so a missing target, rectangle or camera makes the next
    // update try again.
    _placed = false;
    if (!target || !rect || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _worldOffset);
    if (screen.z > 0.0f) rect->SetPosition(glm::vec2(screen) + _screenOffset);
    // Taken after SetPosition, which raises the widget's own LayoutStamp; an earlier snapshot
    // would differ at the next update and cause a needless placement. It is also stored when the
    // point is behind the camera.
    _placedFrom = InputsOf(*target, *rect, *camera);
    _placed = true;
}

void ScreenAnchor::LateUpdate() {
    if (_placed) {
        const GameObject* target = _target.Get();
        const RectTransform* rect = Rect();
        const Camera* camera = MainCamera();
        if (target && rect && camera && _placedFrom == InputsOf(*target, *rect, *camera)) return;
    }
    Place();
}

}  // namespace engine

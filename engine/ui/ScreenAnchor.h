#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;
class CameraRegistry;
class RectTransform;

// Keeps its widget over a point of the 3D scene: after every update the widget's pivot moves to
// where the main camera sees the target's position plus worldOffset, moved by screenOffset
// (logical pixels). Behind the camera, or without a target or camera, the widget stays put.
// After an update in which neither the target, the main camera nor the widget's own placement
// changed, it is left where it is: the answer would be the same.
class ScreenAnchor final : public Component {
public:
    explicit ScreenAnchor(Handle<GameObject> target = {}, glm::vec3 worldOffset = glm::vec3(0.0f),
                          glm::vec2 screenOffset = glm::vec2(0.0f))
        : _target(target), _worldOffset(worldOffset), _screenOffset(screenOffset) {}

    void SetTarget(Handle<GameObject> target) {
        _target = target;
        _placed = false;
    }
    GameObject* Target() const { return _target.Get(); }

    // Places the widget now (LateUpdate does it whenever something it depends on changed).
    void Place();
    void LateUpdate() override;

private:
    // What the placement was computed from.
    struct Inputs {
        ObjectId target;
        uint64_t targetStamp = 0;
        ObjectId camera;
        uint64_t cameraStamp = 0;
        uint32_t cameraSettings = 0;
        uint64_t widgetStamp = 0;
        uint64_t layoutStamp = 0;
        bool operator==(const Inputs&) const = default;
    };
    Inputs InputsOf(const GameObject& target, const RectTransform& rect, const Camera& camera) const;
    // The object's RectTransform, found again only once the one found last is gone.
    RectTransform* Rect();
    const Camera* MainCamera();

    Handle<GameObject> _target;
    Handle<RectTransform> _rect;
    glm::vec3 _worldOffset;
    glm::vec2 _screenOffset;
    const CameraRegistry* _cameras = nullptr;
    Inputs _placedFrom;
    bool _placed = false;  // _placedFrom holds the inputs of the last placement
};

}  // namespace engine

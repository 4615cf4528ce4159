#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {

// Keeps its widget over a point of the 3D scene: after every update the widget's pivot moves to
// where the main camera sees the target's position plus worldOffset, moved by screenOffset
// (logical pixels). Behind the camera, or without a target or camera, the widget stays put.
class ScreenAnchor final : public Component {
public:
    explicit ScreenAnchor(Handle<GameObject> target = {}, glm::vec3 worldOffset = glm::vec3(0.0f),
                          glm::vec2 screenOffset = glm::vec2(0.0f))
        : _target(target), _worldOffset(worldOffset), _screenOffset(screenOffset) {}

    void SetTarget(Handle<GameObject> target) { _target = target; }
    GameObject* Target() const { return _target.Get(); }

    // Places the widget now (LateUpdate does it every frame).
    void Place();
    void LateUpdate() override { Place(); }

private:
    Handle<GameObject> _target;
    glm::vec3 _worldOffset;
    glm::vec2 _screenOffset;
};

}  // namespace engine

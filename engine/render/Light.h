#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace engine {

// A directional light for the renderer: it shines along its object's Forward.
class Light final : public Component {
public:
    // The way the light travels, unit length, in world space.
    glm::vec3 Direction() const { return GetTransform().Forward(); }

    // RGB 0 to 1.
    glm::vec3 Color() const { return _color; }
    void SetColor(const glm::vec3& rgb) { _color = rgb; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity > 0.0f ? intensity : 0.0f; }

private:
    glm::vec3 _color{1.0f, 0.96f, 0.9f};
    float _intensity = 1.0f;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// The colour behind everything a camera sees. While one is active, the renderer clears to the
// first active Sky's colour in place of the main camera's background, so a scenery brings its
// own sky and takes it away with it.
class Sky final : public Component {
public:
    explicit Sky(const glm::vec4& color = glm::vec4(0.19f, 0.30f, 0.47f, 1.0f)) : _color(color) {}

    // RGBA 0 to 1; the renderer uses the RGB.
    glm::vec4 Color() const { return _color; }
    void SetColor(const glm::vec4& rgba) { _color = rgba; }

private:
    glm::vec4 _color;
};

}  // namespace engine

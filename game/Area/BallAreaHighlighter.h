#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec4.hpp>

namespace engine {
class MeshRenderer;
}

namespace game {

// Flashes the mesh renderer of its object: to a colour over HIGHLIGHT_SECONDS and back to the
// colour it had at creation over HIGHLIGHT_SECONDS, through the world's TweenRunner. Without a
// renderer (or a tween runner) it does nothing.
class BallAreaHighlighter final : public engine::Component {
public:
    static constexpr float HIGHLIGHT_SECONDS = 0.2f;

    // A new highlight while one runs starts another sequence on the same renderer.
    void HighlightArea(const glm::vec4& color);

    void OnCreate() override;

private:
    engine::Handle<engine::MeshRenderer> _meshRenderer;
    float _highlightDuration = HIGHLIGHT_SECONDS;
    glm::vec4 _originalColor{1.0f};  // the renderer's colour at creation
    glm::vec4 _targetColor{1.0f};    // the colour of the last highlight
};

}  // namespace game

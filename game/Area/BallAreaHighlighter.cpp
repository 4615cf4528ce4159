/*
 * Remembers the renderer and its colour at creation, then plays each highlight as two tweens in
 * one sequence, out and back.
 */
#include "game/Area/BallAreaHighlighter.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

namespace game {

void BallAreaHighlighter::OnCreate() {
    engine::MeshRenderer* renderer = GetGameObject().GetComponent<engine::MeshRenderer>();
    _meshRenderer = engine::Handle<engine::MeshRenderer>(renderer);
    // Read once, before any flash, so that overlapping highlights still return to this colour and
    // not to a half-blended one.
    if (renderer) _originalColor = renderer->Color();
}

void BallAreaHighlighter::HighlightArea(const glm::vec4& color) {
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    engine::TweenRunner* tweens = GetWorld().GetSystem<engine::TweenRunner>();
    if (!renderer || !tweens) return;
    _targetColor = color;

    auto getter = [renderer] { return renderer->Color(); };
    auto setter = [renderer](const glm::vec4& value) { renderer->SetColor(value); };
    // Appended tweens run one after the other: 0.2 s to the target and 0.2 s back make 0.4 s in
    // all.
    engine::Sequence sequence = tweens->CreateSequence();
    sequence.Append(tweens->To<glm::vec4>(getter, setter, _targetColor, _highlightDuration).SetTarget(*renderer));
    sequence.Append(tweens->To<glm::vec4>(getter, setter, _originalColor, _highlightDuration).SetTarget(*renderer));
    sequence.SetTarget(*renderer);
}

}  // namespace game

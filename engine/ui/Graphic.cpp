/*
 * Works out how a graphic looks and whether the pointer hits it, from state held elsewhere: the
 * selectable's tint, the groups and masks above, and the rectangle beside it. Nothing is cached,
 * so each call sees the current state.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

glm::vec4 Graphic::Tint() const {
    const Selectable* source = _tintSource.Get();
    // The source may have moved on to another target, so its tint counts only while it still
    // points back here.
    if (source && source->TargetGraphic() == this) return source->CurrentTint();
    return glm::vec4(1.0f);
}

glm::vec4 Graphic::DrawColour() const {
    glm::vec4 colour = _colour * Tint();
    colour.a *= CanvasGroup::Resolve(GetGameObject()).alpha;
    return colour;
}

std::optional<UiRect> Graphic::ClipRect() const { return RectMask::ClipFor(GetGameObject()); }

bool Graphic::IsHitBy(glm::vec2 screenPoint) const {
    if (!_raycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    if (!CanvasGroup::Resolve(GetGameObject()).blocksRaycasts) return false;
    const std::optional<UiRect> clip = ClipRect();
    // No clip means unclipped, not an empty area.
    return !clip || clip->Contains(screenPoint);
}

}  // namespace engine

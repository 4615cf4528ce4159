/*
 * Turns pointer drags into movement of the content rectangle. OnBeginDrag notes where the pointer
 * and the content are, and OnDrag places the content at that start plus the whole pointer offset
 * since then, so errors do not add up from event to event. In clamped mode ClampOffset first
 * limits that offset against the viewport's bounds.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ScrollRect::SetContent(RectTransform* content) { _content = Handle<RectTransform>(content); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetGameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = Handle<RectTransform>(viewport); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = Content();
    if (!content) return;
    _dragging = true;
    _pointerStart = data.position;
    _contentStart = content->Position();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = Content();
    if (!_dragging || !content) return;
    glm::vec2 offset = data.position - _pointerStart;
    if (!_horizontal) offset.x = 0.0f;
    if (!_vertical) offset.y = 0.0f;
    if (_movement == ScrollMovement::Clamped) offset = ClampOffset(offset);
    content->SetPosition(_contentStart + offset);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { _dragging = false; }

// Ends a drag cut short by disabling, so further OnDrag calls do nothing until a new begin.
void ScrollRect::OnDisable() { _dragging = false; }

glm::vec2 ScrollRect::ClampOffset(glm::vec2 offset) const {
    const RectTransform* viewport = Viewport();
    const RectTransform* content = Content();
    if (!viewport || !content) return offset;
    const UiRect view = viewport->ScreenRect();
    UiRect start = content->ScreenRect();
    // The content may have moved already during this drag, while the offset counts from its start.
    start.min -= content->Position() - _contentStart;  // the content's bounds when the drag began
    for (int axis = 0; axis < 2; ++axis) {
        // Offsets that keep the larger of the two rectangles covering the smaller one.
        const float toAlignLower = view.min[axis] - start.min[axis];
        const float toAlignUpper = view.Max()[axis] - start.Max()[axis];
        // Which alignment is the smaller depends on which rectangle is larger. With a view of
        // 0..100, content at 0..300 gives 0 and -200, so offsets -200..0; content at 0..40 gives 0
        // and 60, so offsets 0..60.
        const float low = std::min(toAlignLower, toAlignUpper);
        const float high = std::max(toAlignLower, toAlignUpper);
        offset[axis] = std::clamp(offset[axis], low, high);
    }
    return offset;
}

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

enum class ScrollMovement {
    Unrestricted,  // the content follows the pointer anywhere
    Clamped,       // the content never leaves its bounds (see ScrollRect)
};

// Lets the player drag a content rectangle inside a viewport, along the enabled axes. Clamped:
// content larger than the viewport along an axis always covers it; smaller content stays inside
// it. The drag moves the content by the pointer's movement since the drag began; there is no
// inertia and no elastic overshoot. A graphic that can be hit must lie under the scroll rect's
// object (usually a transparent image on the viewport), or presses between items reach nothing.
//
// Other components on the same object that implement IBeginDragHandler or IEndDragHandler
// receive the same begin and end (the UiSystem delivers drag events to every handler on the
// dragged object), which is how a snapping list learns that the player grabbed and let go.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    // The visible area; the RectTransform of its own object when not set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    ScrollMovement MovementType() const { return _movement; }
    void SetMovementType(ScrollMovement movement) { _movement = movement; }

    // True between a begin drag and its end drag.
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override;

private:
    glm::vec2 ClampOffset(glm::vec2 offset) const;

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Clamped;
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};  // pointer at the begin of the current drag
    glm::vec2 _contentStart{0.0f};  // content's screen position at that moment
};

}  // namespace engine

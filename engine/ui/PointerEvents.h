#pragma once

#include <glm/glm.hpp>

namespace engine {

// The primary pointer (touch or left mouse button) as read this frame, in logical screen pixels
// (origin bottom-left, y up). A press and release within one frame set both flags.
struct PointerSample {
    glm::vec2 position{0.0f};
    bool downThisFrame = false;
    bool held = false;
    bool upThisFrame = false;
};

// What a pointer handler receives. Valid only during the call.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // movement since the previous frame's event
    glm::vec2 pressPosition{0.0f};  // where the current press went down
};

// Interfaces a component implements (beside Component) to receive pointer events from the
// UiSystem. A press goes to the nearest object, from the widget under the pointer up through
// its ancestors, that has an active and enabled handler of the kind; every such handler on that
// object receives it, in component order.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Delivered at the release to the object that received the press.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Press and release on the same object, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Dragging goes to the nearest object with an IDragHandler; begin and end go to the handlers of
// that same object, so a component that only implements these two, placed beside a scroll view,
// learns when the scroll view's drag starts and ends.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine

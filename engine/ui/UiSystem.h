#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class InputField;

// The world's user-interface system (add it with world.AddSystem before any canvas is enabled).
// It knows the enabled canvases, routes the pointer to widgets once per frame, and holds the
// keyboard focus of text fields. Main thread only.
//
// Routing: the widget under the pointer is the topmost hit graphic (Graphic::IsHitBy) of the
// topmost canvas; it blocks everything below it. Frames without a press, hold or release do no
// hit testing. From that graphic's object, each kind of event
// goes to the nearest object up the hierarchy with an active and enabled handler of that kind
// (see PointerEvents.h). A press that moves DRAG_THRESHOLD_PIXELS from where it went down starts
// a drag on the nearest object with an IDragHandler (begin, then drag each frame the pointer
// moves, then end at the release); a drag cancels the click.
//
// Drawing: a renderer takes CanvasesInDrawOrder, then each canvas's GraphicsInDrawOrder, and per
// graphic reads its RectTransform's ScreenCorners, DrawColour and ClipRect, plus the Image's
// sprite id and fill, or the Text's string, size and alignment. It keeps nothing between frames.
class UiSystem {
public:
    static constexpr float DRAG_THRESHOLD_PIXELS = 10.0f;

    UiSystem() = default;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The user-interface phase of the frame: hit testing and pointer events for this frame's
    // sample. Handlers run inside this call and may show, hide, create or destroy widgets.
    void ProcessPointer(const PointerSample& sample);

    // Whether the pointer was over a hit graphic at the last ProcessPointer (for the game to
    // ignore presses meant for the user interface); false when it was neither pressed, held nor
    // released, as nothing is hit-tested then.
    bool IsPointerOverUi() const { return _pointerOverUi; }
    // The topmost hit graphic at a screen point, or null.
    Graphic* Raycast(glm::vec2 screenPoint) const;

    // Enabled root canvases, back to front. The list is valid until the next call; the pointers
    // until the next change of the scene hierarchy.
    const std::vector<Canvas*>& CanvasesInDrawOrder() const;

    // Keyboard focus: the field that typed text goes to, or null.
    InputField* FocusedInputField() const;
    // Forwarded to the focused field, if any.
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

private:
    friend class Canvas;
    friend class InputField;

    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Replaces the focus without ending anyone's edit.
    void SetFocus(InputField* field);

    void BeginPress(GameObject* hitObject, glm::vec2 position);
    void MovePress(glm::vec2 position);
    // hitObject: what the release landed on; null when it was not seen (no click).
    void EndPress(GameObject* hitObject, glm::vec2 position);
    PointerEventData EventData(glm::vec2 position, glm::vec2 delta) const;

    std::vector<Handle<Canvas>> _canvases;    // in the order they were enabled
    mutable std::vector<Canvas*> _drawOrder;  // CanvasesInDrawOrder's answer, its storage kept
    Handle<InputField> _focused;
    bool _pointerOverUi = false;

    // The press under way.
    bool _pressed = false;
    bool _dragging = false;  // true once the drag began, until the release
    glm::vec2 _pressPosition{0.0f};
    glm::vec2 _lastPosition{0.0f};
    Handle<GameObject> _upTarget;
    Handle<GameObject> _clickTarget;
    Handle<GameObject> _dragTarget;
};

}  // namespace engine

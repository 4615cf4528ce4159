/*
 * Turns one pointer sample per frame into press, drag, release and click calls on widgets, and
 * passes typed text to the focused field. ProcessPointer hit-tests the sample, then runs
 * BeginPress, MovePress and EndPress as the sample calls for; the press fields carry the state
 * from one frame to the next. Targets are found at the press and kept as handles until the
 * release, since handlers may destroy widgets in between. Canvases enter and leave through
 * registration, and the draw order built from them serves hit testing in reverse.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace engine {
namespace {

template <class Handler>
Handler* AsActiveHandler(Component& component) {
    return component.IsActiveAndEnabled() ? component.As<Handler>() : nullptr;
}

// The search climbs from the object itself to the root, so a press on a label inside a button can
// reach the button's handler. Null in gives null out, which lets callers pass a miss straight
// through.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (!component->IsDestroyPending() && AsActiveHandler<Handler>(*component)) return object;
    return nullptr;
}

// Every handler of the kind on the object. The list is taken first, as a handler may add
// components; each is checked again before its call, as an earlier one may disable it.
template <class Handler, class Call>
void Deliver(GameObject* object, Call call) {
    if (!object || !object->ActiveInHierarchy()) return;
    const std::vector<Component*> components = object->GetComponents<Component>();
    for (Component* component : components)
        if (Handler* handler = AsActiveHandler<Handler>(*component)) call(*handler);
}

}  // namespace

void UiSystem::RegisterCanvas(Canvas& canvas) {
    // Removing first keeps the list free of duplicates and puts a canvas registered again last
    // among equals.
    UnregisterCanvas(canvas);
    _canvases.push_back(Handle<Canvas>(&canvas));
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Handle<Canvas>& handle) { return handle.Get() == &canvas || !handle; });
}

const std::vector<Canvas*>& UiSystem::CanvasesInDrawOrder() const {
    // The buffer is shared by all callers, so a second call overwrites the list the first one
    // returned.
    _drawOrder.clear();
    for (const Handle<Canvas>& handle : _canvases) {
        Canvas* canvas = handle.Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // Insertion keeps equal sort orders in the order of enabling, with no scratch memory.
        auto position = _drawOrder.end();
        while (position != _drawOrder.begin() && (*(position - 1))->SortOrder() > canvas->SortOrder()) --position;
        _drawOrder.insert(position, canvas);
    }
    return _drawOrder;
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    const std::vector<Canvas*>& canvases = CanvasesInDrawOrder();
    // Both loops run backwards because the lists are back to front: the first hit is the topmost.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::span<Graphic* const> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->IsHitBy(screenPoint)) return *graphic;
    }
    return nullptr;
}

void UiSystem::ProcessPointer(const PointerSample& sample) {
    // Only a press, a hold or a release can reach a widget.
    const bool touching = sample.downThisFrame || sample.held || sample.upThisFrame;
    Graphic* hit = touching ? Raycast(sample.position) : nullptr;
    _pointerOverUi = hit != nullptr;
    GameObject* hitObject = hit ? &hit->GetGameObject() : nullptr;

    if (sample.downThisFrame) {
        if (_pressed) EndPress(nullptr, sample.position);  // its release was never seen
        BeginPress(hitObject, sample.position);
    }
    if (!_pressed) return;
    // Moving before ending lets a release 10 or more pixels away from the press start the drag
    // first, so on a draggable target it ends as a drag and not as a click.
    MovePress(sample.position);
    // No down, held or up while a press is open means the release went missing; ending with a null
    // hit object then rules out a click.
    const bool releaseLost = !sample.held && !sample.downThisFrame;
    if (sample.upThisFrame || releaseLost) EndPress(sample.upThisFrame ? hitObject : nullptr, sample.position);
}

PointerEventData UiSystem::EventData(glm::vec2 position, glm::vec2 delta) const {
    return PointerEventData{position, delta, _pressPosition};
}

void UiSystem::BeginPress(GameObject* hitObject, glm::vec2 position) {
    GameObject* clickObject = FindHandlerObject<IPointerClickHandler>(hitObject);
    // Pressing anywhere but on the focused field submits its edit, before the new press is
    // recorded or delivered.
    if (InputField* focused = FocusedInputField(); focused && &focused->GetGameObject() != clickObject)
        focused->Submit();

    _pressed = true;
    _dragging = false;
    _pressPosition = position;
    _lastPosition = position;
    _clickTarget = Handle<GameObject>(clickObject);
    _upTarget = Handle<GameObject>(FindHandlerObject<IPointerUpHandler>(hitObject));
    _dragTarget = Handle<GameObject>(FindHandlerObject<IDragHandler>(hitObject));

    const PointerEventData data = EventData(position, glm::vec2(0.0f));
    Deliver<IPointerDownHandler>(FindHandlerObject<IPointerDownHandler>(hitObject),
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void UiSystem::MovePress(glm::vec2 position) {
    const PointerEventData data = EventData(position, position - _lastPosition);
    _lastPosition = position;
    GameObject* dragObject = _dragTarget.Get();
    if (!_dragging) {
        if (!dragObject || glm::distance(position, _pressPosition) < DRAG_THRESHOLD_PIXELS) return;
        _dragging = true;
        // No return follows, so OnDrag comes in the same frame with the same data.
        Deliver<IBeginDragHandler>(dragObject, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
    } else if (data.delta == glm::vec2(0.0f)) {
        return;
    }
    Deliver<IDragHandler>(dragObject, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void UiSystem::EndPress(GameObject* hitObject, glm::vec2 position) {
    const PointerEventData data = EventData(position, position - _lastPosition);
    const bool dragged = _dragging;
    GameObject* clickObject = _clickTarget.Get();
    GameObject* dragObject = _dragTarget.Get();
    GameObject* upObject = _upTarget.Get();
    // The press is cleared before the handlers run, so one that calls back into this system finds
    // no press under way; the locals keep what is still needed.
    _pressed = false;
    _dragging = false;
    _clickTarget.Reset();
    _dragTarget.Reset();
    _upTarget.Reset();

    Deliver<IPointerUpHandler>(upObject, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    if (dragged) {
        Deliver<IEndDragHandler>(dragObject, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    } else if (clickObject && FindHandlerObject<IPointerClickHandler>(hitObject) == clickObject) {
        Deliver<IPointerClickHandler>(clickObject,
                                      [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
}

InputField* UiSystem::FocusedInputField() const { return _focused.Get(); }

void UiSystem::SetFocus(InputField* field) { _focused = Handle<InputField>(field); }

void UiSystem::TypeText(std::string_view utf8) {
    if (InputField* field = FocusedInputField()) field->AppendText(utf8);
}

void UiSystem::Backspace() {
    if (InputField* field = FocusedInputField()) field->Backspace();
}

void UiSystem::Submit() {
    if (InputField* field = FocusedInputField()) field->Submit();
}

}  // namespace engine

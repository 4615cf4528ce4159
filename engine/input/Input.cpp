/*
 * Turns the events of all sources into one frame's pointer, key and text state. BeginFrame clears
 * the edges and text, gathers events into a shared buffer, then applies them in order; held state
 * and pointer position carry over between frames.
 */
#include "engine/input/Input.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Input::Input(const Time& time) : _time(&time) {}

Input::~Input() = default;

void Input::RemoveSource(const IInputSource& source) {
    std::erase_if(_sources, [&](const auto& owned) { return owned.get() == &source; });
}

bool Input::Test(const KeySet& set, Key key) {
    size_t index = static_cast<size_t>(key);
    // bitset::test throws when out of range, so the bound check makes an invalid key read as not
    // pressed.
    return index < KEY_COUNT && set.test(index);
}

void Input::BeginFrame() {
    _pointerDown = false;
    _pointerUp = false;
    _keysDown.reset();
    _keysUp.reset();
    _text.clear();

    _events.clear();
    // Events are grouped by source, not merged by time: everything from the first source applies
    // before anything from the second.
    for (const auto& source : _sources) source->CollectEvents(_time->FrameCount(), _events);
    for (const InputEvent& event : _events) Apply(event);
    _events.clear();
}

void Input::Apply(const InputEvent& event) {
    size_t key = static_cast<size_t>(event.key);
    // Unknown has index 0 and would pass the range check, so it is excluded by name; Count equals
    // KEY_COUNT and fails the range check.
    bool validKey = event.key != Key::Unknown && key < KEY_COUNT;
    switch (event.type) {
        case InputEventType::PointerDown:
            _pointerPosition = event.position;
            if (!_pointerHeld) {
                _pointerHeld = true;
                _pointerDown = true;
            }
            break;
        case InputEventType::PointerMove:
            _pointerPosition = event.position;
            break;
        case InputEventType::PointerUp:
            _pointerPosition = event.position;
            // A release with no press before it still moves the pointer but raises no edge, just
            // as a second press while held does.
            if (_pointerHeld) {
                _pointerHeld = false;
                _pointerUp = true;
            }
            break;
        case InputEventType::KeyDown:
            // Held keys ignore auto-repeat.
            if (validKey && !_keysHeld.test(key)) {
                _keysHeld.set(key);
                _keysDown.set(key);
            }
            break;
        case InputEventType::KeyUp:
            if (validKey && _keysHeld.test(key)) {
                _keysHeld.reset(key);
                _keysUp.set(key);
            }
            break;
        case InputEventType::Text:
            _text += event.text;
            break;
    }
}

}  // namespace engine

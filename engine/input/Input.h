#pragma once

#include "engine/input/IInputSource.h"
#include "engine/input/Key.h"

#include <glm/glm.hpp>

#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Time;

// This frame's primary pointer (mouse button or first touch) and keyboard, read once per frame
// at BeginFrame from the sources and then stable for the rest of the frame. A world system;
// main thread only.
//
// A press and a release that arrive in the same frame are both seen: GetPointerDown and
// GetPointerUp are true for that frame and GetPointer is false. The same holds for keys.
class Input {
public:
    // `time` gives the frame number handed to the sources; it must outlive the input.
    explicit Input(const Time& time);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Sources are owned by the input and polled in the order they were added.
    template <class T>
    T& AddSource(std::unique_ptr<T> source) {
        T& result = *source;
        _sources.push_back(std::move(source));
        return result;
    }
    void RemoveSource(const IInputSource& source);

    // Once per frame, at the input phase: clears last frame's edges and applies this frame's events.
    void BeginFrame();

    bool GetPointerDown() const { return _pointerDown; }
    bool GetPointer() const { return _pointerHeld; }
    bool GetPointerUp() const { return _pointerUp; }
    // Logical screen pixels: 1080 x 1920, origin bottom-left, y up. The last known position.
    glm::vec2 PointerPosition() const { return _pointerPosition; }

    bool GetKey(Key key) const { return Test(_keysHeld, key); }
    bool GetKeyDown(Key key) const { return Test(_keysDown, key); }
    bool GetKeyUp(Key key) const { return Test(_keysUp, key); }

    // UTF-8 typed this frame, in order; empty when nothing was typed.
    const std::string& TextInput() const { return _text; }

private:
    using KeySet = std::bitset<KEY_COUNT>;
    static bool Test(const KeySet& set, Key key);
    void Apply(const InputEvent& event);

    const Time* _time;
    std::vector<std::unique_ptr<IInputSource>> _sources;
    std::vector<InputEvent> _events;  // reused between frames
    bool _pointerDown = false;
    bool _pointerHeld = false;
    bool _pointerUp = false;
    glm::vec2 _pointerPosition{0.0f};
    KeySet _keysDown;
    KeySet _keysHeld;
    KeySet _keysUp;
    std::string _text;
};

}  // namespace engine

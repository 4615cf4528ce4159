#pragma once

#include "engine/input/Key.h"

namespace engine {

class DesktopWindow;
class Input;
class ManualInputSource;
class World;

// Turns the window's events into engine input before each frame: the left mouse button and the
// first finger become the logical pointer (through the letterbox) on the world's Input; keys
// and typed text go to the Input, and typed text, backspace and enter also to the UiSystem's
// focused text field, during Pump. Minimising or hiding the window, or its losing the focus,
// pauses the world's ApplicationLifecycle; the window back and focused resumes it.
class SdlEventPump {
public:
    explicit SdlEventPump(DesktopWindow& window) : _window(&window) {}
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every pending event. False once the window has been asked to close. The world
    // must be the same on every call.
    bool Pump(World& world);

    // Key::Unknown for keys the engine does not name.
    static Key KeyFromSdl(int sdlKeycode);

private:
    ManualInputSource* Source(World& world);
    void OnWindowEvent(World& world, int windowEvent);

    DesktopWindow* _window;
    Input* _input = nullptr;               // the input our source was added to
    ManualInputSource* _source = nullptr;  // owned by _input
    long long _fingerId = -1;              // the finger that drives the pointer; -1: none
    bool _minimised = false;               // minimised or hidden
    bool _unfocused = false;               // the focus went elsewhere
};

}  // namespace engine

/*
 * Drains SDL's event queue on each Pump call and turns the events into pushes on a
 * ManualInputSource, calls on the UiSystem, or a pause state for the ApplicationLifecycle. Pointer
 * positions pass from window coordinates through a LogicalScreen before they are pushed. The
 * source, the tracked finger and the two pause flags carry over from one call to the next. A world
 * without an Input or a UiSystem still has its events drained, with those receivers left out.
 */
#include "engine/desktop/SdlEventPump.h"

#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Input.h"
#include "engine/input/LogicalScreen.h"
#include "engine/input/ManualInputSource.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {

// Built anew for each pointer event, so a resize counts at once. The size is in window units, as
// SDL's mouse coordinates are, and not in drawable pixels.
LogicalScreen ScreenOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return LogicalScreen(width, height);
}

// SDL gives finger positions as fractions of the window: in an 800 by 600 window, (0.5, 0.25)
// becomes (400, 150).
glm::vec2 FingerToWindow(SDL_Window* window, const SDL_TouchFingerEvent& finger) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
}

}  // namespace

// The Input owns the source, so the source is removed there and not deleted here. That Input must
// still be alive at this point.
SdlEventPump::~SdlEventPump() {
    if (_input && _source) _input->RemoveSource(*_source);
}

// Null while the world has no Input; nothing is kept then, so the next call looks again. Once a
// source exists, the world argument is no longer consulted, which is why it has to be the same
// world each time.
ManualInputSource* SdlEventPump::Source(World& world) {
    if (!_source) {
        _input = world.GetSystem<Input>();
        if (_input) _source = &_input->AddSource(std::make_unique<ManualInputSource>());
    }
    return _source;
}

// The two flags are separate because their events come independently: a window that is restored
// but not yet focused stays paused until the focus arrives too. Window events of other kinds
// return early and leave the lifecycle alone.
void SdlEventPump::OnWindowEvent(World& world, int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _unfocused = false;
            break;
        default:
            return;
    }
    if (auto* lifecycle = world.GetSystem<ApplicationLifecycle>()) lifecycle->SetPaused(_minimised || _unfocused);
}

// Letters, digits and F1 to F12 are mapped by their offset from the first of the group, so Key
// must list each group unbroken and in SDL's order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
Key SdlEventPump::KeyFromSdl(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sdlKeycode - SDLK_a));
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (sdlKeycode - SDLK_0));
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sdlKeycode - SDLK_F1));
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
            return Key::Escape;
        // The keypad's enter counts as Return, so it submits a text field as well.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return Key::Unknown;
    }
}

bool SdlEventPump::Pump(World& world) {
    ManualInputSource* source = Source(world);
    UiSystem* ui = world.GetSystem<UiSystem>();
    SDL_Window* window = _window->Sdl();
    bool open = true;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit request, so events queued behind it are still
                // delivered before Pump returns false.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; SDL's mouse copies of them are dropped.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !source) break;
                {
                    const glm::vec2 at = ScreenOf(window).WindowToLogical(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                    if (event.type == SDL_MOUSEBUTTONDOWN)
                        source->PushPointerDown(at);
                    else
                        source->PushPointerUp(at);
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || !source) break;
                source->PushPointerMove(ScreenOf(window).WindowToLogical(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
                break;
            case SDL_FINGERDOWN:
                // One finger drives the pointer at a time; others that come down meanwhile are
                // ignored, and do not take over when the first one lifts.
                if (_fingerId >= 0 || !source) break;
                _fingerId = static_cast<long long>(event.tfinger.fingerId);
                source->PushPointerDown(ScreenOf(window).WindowToLogical(FingerToWindow(window, event.tfinger)));
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Motion and release count only from the tracked finger. Its release clears the
                // id, which lets the next touch become the pointer.
                if (static_cast<long long>(event.tfinger.fingerId) != _fingerId || !source) break;
                {
                    const glm::vec2 at = ScreenOf(window).WindowToLogical(FingerToWindow(window, event.tfinger));
                    if (event.type == SDL_FINGERMOTION) {
                        source->PushPointerMove(at);
                    } else {
                        source->PushPointerUp(at);
                        _fingerId = -1;
                    }
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key key = KeyFromSdl(event.key.keysym.sym);
                if (event.type == SDL_KEYDOWN) {
                    // SDL sends further key-down events while a key is held; only the first is
                    // pushed, so the source sees one press and one release.
                    if (source && !event.key.repeat) source->PushKeyDown(key);
                    // Held backspace repeats in a text field, as it does everywhere else.
                    if (ui && key == Key::Backspace) ui->Backspace();
                    // Repeats are left out, so holding enter submits once.
                    if (ui && key == Key::Return && !event.key.repeat) ui->Submit();
                } else if (source) {
                    source->PushKeyUp(key);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                OnWindowEvent(world, event.window.event);
                break;
            case SDL_TEXTINPUT:
                // The text is stored inside the event, which the next SDL_PollEvent overwrites, so
                // this pointer must not be kept beyond this pass of the loop.
                if (source) source->PushText(event.text.text);
                if (ui) ui->TypeText(event.text.text);
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine

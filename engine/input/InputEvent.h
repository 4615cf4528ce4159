#pragma once

#include "engine/input/Key.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };

// One raw event from a source. Pointer positions are logical screen pixels (see LogicalScreen).
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    glm::vec2 position{0.0f};  // pointer events only
    Key key = Key::Unknown;    // key events only
    std::string text;          // Text only: UTF-8

    static InputEvent PointerDown(glm::vec2 position) {
        return {InputEventType::PointerDown, position, Key::Unknown, {}};
    }
    static InputEvent PointerMove(glm::vec2 position) {
        return {InputEventType::PointerMove, position, Key::Unknown, {}};
    }
    static InputEvent PointerUp(glm::vec2 position) { return {InputEventType::PointerUp, position, Key::Unknown, {}}; }
    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, {}, key, {}}; }
    static InputEvent KeyUp(Key key) { return {InputEventType::KeyUp, {}, key, {}}; }
    static InputEvent Text(std::string utf8) { return {InputEventType::Text, {}, Key::Unknown, std::move(utf8)}; }
};

}  // namespace engine

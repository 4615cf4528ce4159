#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Input;
}

namespace game {

// Turns the primary pointer (touch or left mouse button) into press, drag and release
// callbacks, once per frame at Update, in this order: pressed this frame -> onTouchStart,
// held -> onTouch, released this frame -> onTouchEnd. Positions are logical screen pixels
// (origin bottom-left, y up) with z = 0. The input is the world's engine::Input system, found
// at creation; without one the provider stays silent.
class InputProvider final : public engine::Component {
public:
    engine::HandlerList<void(const glm::vec3&)> onTouchStart;
    engine::HandlerList<void(const glm::vec3&)> onTouch;
    engine::HandlerList<void(const glm::vec3&)> onTouchEnd;

    void OnCreate() override;
    void Update() override;

private:
    const engine::Input* _input = nullptr;
};

}  // namespace game

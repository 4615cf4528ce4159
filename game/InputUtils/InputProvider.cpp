/*
 * Reads the pointer position from the world's input system each frame and passes it to the press,
 * hold and release lists.
 */
#include "game/InputUtils/InputProvider.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace game {

void InputProvider::OnCreate() {
    _input = GetWorld().GetSystem<engine::Input>();
    if (!_input) engine::Log::Warning("InputProvider: the world has no input system");
}

void InputProvider::Update() {
    if (!_input) return;
    // One position is read before the handlers run, so the three lists get the same point.
    const glm::vec3 position(_input->PointerPosition(), 0.0f);
    if (_input->GetPointerDown()) onTouchStart.Invoke(position);
    if (_input->GetPointer()) onTouch.Invoke(position);
    if (_input->GetPointerUp()) onTouchEnd.Invoke(position);
}

}  // namespace game

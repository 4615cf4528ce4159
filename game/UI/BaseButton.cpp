/*
 * Looks up the button once at creation and holds a click subscription only between OnEnable and
 * OnDisable, so clicks reach the derived class's OnClick just in that span.
 */
#include "game/UI/BaseButton.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <fmt/format.h>

namespace game {

void BaseButton::OnCreate() {
    _button = engine::Handle<engine::Button>(GetGameObject().GetComponent<engine::Button>());
    if (!_button) engine::Log::Error(fmt::format("No button found on {0}", GetGameObject().Name()));
}

void BaseButton::OnEnable() {
    // With no button found, _click stays empty.
    if (engine::Button* button = _button.Get())
        _click = button->OnClick().Subscribe(engine::Delegate<void()>::Bind<&BaseButton::OnClick>(*this));
}

void BaseButton::OnDisable() { _click.Reset(); }

}  // namespace game

/*
 * Sets the active state of one object, by direct call or through callback lists. ShowOn and HideOn
 * may be called for several lists; each call adds a subscription to the same vector, and none
 * replaces an earlier one.
 */
#include "game/UI/ObjectActivator.h"

#include "engine/core/HandlerList.h"
#include "engine/scene/GameObject.h"

namespace game {

void ObjectActivator::Show() {
    if (engine::GameObject* target = _target.Get()) target->SetActive(true);
}

void ObjectActivator::Hide() {
    if (engine::GameObject* target = _target.Get()) target->SetActive(false);
}

void ObjectActivator::ShowOn(engine::HandlerList<void()>& callbacks) {
    _wiring.push_back(callbacks.Subscribe(engine::Delegate<void()>::Bind<&ObjectActivator::Show>(*this)));
}

void ObjectActivator::HideOn(engine::HandlerList<void()>& callbacks) {
    _wiring.push_back(callbacks.Subscribe(engine::Delegate<void()>::Bind<&ObjectActivator::Hide>(*this)));
}

}  // namespace game

#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
template <class Signature>
class HandlerList;
}  // namespace engine

namespace game {

// Shows or hides one object when a callback list that the scene wires to it runs (a sequence's
// start, for instance). The wiring lasts as long as this component.
class ObjectActivator final : public engine::Component {
public:
    explicit ObjectActivator(engine::Handle<engine::GameObject> target) : _target(target) {}

    void Show();
    void Hide();

    void ShowOn(engine::HandlerList<void()>& callbacks);
    void HideOn(engine::HandlerList<void()>& callbacks);

private:
    engine::Handle<engine::GameObject> _target;
    std::vector<engine::Subscription> _wiring;
};

}  // namespace game

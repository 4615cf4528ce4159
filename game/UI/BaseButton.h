#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace game {

// Base of the game's buttons: wires the engine::Button on the same object to OnClick while this
// component is enabled. A missing button is logged at creation and the component stays inert.
class BaseButton : public engine::Component {
public:
    void OnCreate() override;
    // Derived classes that override these call the base first.
    void OnEnable() override;
    void OnDisable() override;

    // Runs once per click of the button, inside the user-interface phase.
    virtual void OnClick() = 0;

protected:
    engine::Button* GetButton() const { return _button.Get(); }

private:
    engine::Handle<engine::Button> _button;
    engine::Subscription _click;  // while enabled
};

}  // namespace game

#pragma once

#include "game/UI/BaseButton.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// A button that shows a panel (a screen's opener) or hides it (its close button).
class PanelSwitchButton final : public BaseButton {
public:
    PanelSwitchButton(engine::Handle<engine::GameObject> panel, bool show) : _panel(panel), _show(show) {}

    void OnClick() override;

private:
    engine::Handle<engine::GameObject> _panel;
    bool _show;  // true: the click shows the panel; false: it hides it
};

}  // namespace game

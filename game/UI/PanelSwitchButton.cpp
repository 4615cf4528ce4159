/*
 * The click sets a fixed state and does not toggle, so clicking again changes nothing.
 */
#include "game/UI/PanelSwitchButton.h"

#include "engine/scene/GameObject.h"

namespace game {

void PanelSwitchButton::OnClick() {
    if (engine::GameObject* panel = _panel.Get()) panel->SetActive(_show);
}

}  // namespace game

/*
 * Turns a tab's state into what the player sees and passes the button's clicks on to OnClick's
 * handlers. Setup has to run first for clicks to arrive and for an activation to move the camera;
 * without it SetStatus still switches the page, the objects and the button's look.
 */
#include "game/Shop/UI/ShopTabButton.h"

#include "game/Shop/UI/ShopTabPage.h"

#include "engine/camera/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ShopTabButton::Setup(engine::FollowCamera& virtualCamera) {
    _virtualCamera = &virtualCamera;
    if (engine::Button* button = GetButton())
        _buttonClick = button->OnClick().Subscribe(
            engine::Delegate<void()>::Bind<&ShopTabButton::OnButtonClick>(*this));
}

void ShopTabButton::SetStatus(bool active) {
    if (game::ShopTabPage* page = ShopTabPage()) page->GetGameObject().SetActive(active);
    for (const auto& object : _settings.tabObjects)
        if (engine::GameObject* target = object.Get()) target->SetActive(active);
    engine::Button* button = GetButton();
    if (!active) {
        if (button) button->Deselect();
        return;
    }
    if (button) button->Select();
    // Only an activation reaches this line, so deactivating other tabs afterwards cannot take the
    // camera away.
    if (_virtualCamera) _virtualCamera->SetFollowTarget(_settings.cameraPosition);
}

void ShopTabButton::OnButtonClick() { _onClick.Invoke(*this); }

}  // namespace game

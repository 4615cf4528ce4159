#pragma once

#include "engine/core/HandlerList.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Button;
class FollowCamera;
}  // namespace engine

namespace game {

class ShopTabPage;

// The button of one shop tab. Active, it shows its page (and the objects that belong to the
// tab, such as its random-item button), looks selected and has the shop camera follow the
// tab's camera position; inactive, it hides them and looks deselected.
class ShopTabButton final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Button> button;
        engine::Handle<game::ShopTabPage> shopTabPage;
        engine::Handle<engine::GameObject> cameraPosition;           // where the shop camera stands for this tab
        std::vector<engine::Handle<engine::GameObject>> tabObjects;  // shown and hidden with the page
    };

    explicit ShopTabButton(Settings settings) : _settings(std::move(settings)) {}

    // Keeps the camera and makes the button's clicks run OnClick.
    void Setup(engine::FollowCamera& virtualCamera);
    void SetStatus(bool active);

    game::ShopTabPage* ShopTabPage() const { return _settings.shopTabPage.Get(); }
    engine::Button* GetButton() const { return _settings.button.Get(); }
    // Runs at each click of the button, with this tab button.
    engine::HandlerList<void(ShopTabButton&)>& OnClick() { return _onClick; }

private:
    void OnButtonClick();

    Settings _settings;
    engine::FollowCamera* _virtualCamera = nullptr;
    engine::HandlerList<void(ShopTabButton&)> _onClick;
    engine::Subscription _buttonClick;  // from Setup on
};

}  // namespace game

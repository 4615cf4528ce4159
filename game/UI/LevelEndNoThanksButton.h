#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace game {

class CommandStep;

// The no-thanks button beside the claim: declines the advertisement and completes the step with
// the tickets as they are, while the arrow keeps swinging. Its click leaves it and the claim
// non-interactable until they are enabled again at the next level end.
class LevelEndNoThanksButton final : public engine::Component {
public:
    LevelEndNoThanksButton(engine::Handle<CommandStep> levelEndCommand, engine::Handle<engine::Button> button,
                           engine::Handle<engine::Button> rewardedButton)
        : _levelEndCommand(levelEndCommand), _button(button), _rewardedButton(rewardedButton) {}

    void OnEnable() override;
    void OnDisable() override;

    void OnClick();

private:
    engine::Handle<CommandStep> _levelEndCommand;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Button> _rewardedButton;
    engine::Subscription _click;  // while enabled
};

}  // namespace game

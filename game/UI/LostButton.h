#pragma once

#include "game/UI/BaseButton.h"

#include "engine/scene/Handle.h"

namespace game {

class CommandStep;

// Accepts the result shown on a panel and completes the panel's step (the place panel after a
// loss, which it hides, or the bonus panel), once per run.
class LostButton final : public BaseButton {
public:
    explicit LostButton(engine::Handle<CommandStep> losePanelEnabler) : _losePanelEnabler(losePanelEnabler) {}

    void OnClick() override;

private:
    engine::Handle<CommandStep> _losePanelEnabler;
};

}  // namespace game

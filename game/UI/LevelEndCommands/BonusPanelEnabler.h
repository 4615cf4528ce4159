#pragma once

#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/Handle.h"

namespace game {

class BonusEndUIManager;

// Shows the collected amount after a bonus board and waits until a button completes it.
class BonusPanelEnabler final : public CommandStep {
public:
    explicit BonusPanelEnabler(engine::Handle<BonusEndUIManager> bonusEndUIManager)
        : _bonusEndUIManager(bonusEndUIManager) {}

    void Execute() override;
    void ResetCommand() override;

private:
    engine::Handle<BonusEndUIManager> _bonusEndUIManager;
};

}  // namespace game

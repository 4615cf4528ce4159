#pragma once

#include "game/CommandSystem/CommandStep.h"

namespace game {

// The interstitial step of the level-end sequence. Interstitial advertisements are not
// displayed: it shows nothing and completes at once.
class InterstitialTrigger final : public CommandStep {
public:
    void Execute() override { CompleteCommand(); }
};

}  // namespace game

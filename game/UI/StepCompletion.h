#pragma once

#include "game/CommandSystem/CommandStep.h"

namespace game {

// What the level end's buttons do to the step they answer: complete it once per run, since every
// completion moves its sequence on by one and a second one would skip a later step.
inline void CompleteOnce(CommandStep* step) {
    if (step && !step->IsCompleted()) step->CompleteCommand();
}

}  // namespace game

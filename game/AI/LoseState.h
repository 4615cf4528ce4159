#pragma once

#include "game/AI/TimedAnimationState.h"

namespace game {

// Shows disappointment after a lost match ("Lose"), then idles.
class LoseState final : public TimedAnimationState {
public:
    static constexpr float DISAPPOINTMENT_TIME = 1.5f;  // game seconds

    LoseState() : TimedAnimationState("Lose", DISAPPOINTMENT_TIME) {}
};

}  // namespace game

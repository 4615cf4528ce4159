#pragma once

#include "game/AI/TimedAnimationState.h"

namespace game {

// Celebrates a won match ("Win"), then idles.
class WinState final : public TimedAnimationState {
public:
    static constexpr float CELEBRATION_TIME = 2.0f;  // game seconds

    WinState() : TimedAnimationState("Win", CELEBRATION_TIME) {}
};

}  // namespace game

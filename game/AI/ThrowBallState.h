#pragma once

#include "game/AI/IAIState.h"

#include <cstdint>

namespace game {

// Aims for a while, then throws the held ball and goes back to idle. Cached per opponent, so its
// throw count covers the opponent's whole match.
class ThrowBallState final : public IAIState {
public:
    static constexpr float AIM_TIME = 1.5f;             // game seconds, every throw but the first
    static constexpr float FIRST_AIM_BASE_TIME = 1.0f;  // first throw: this plus the lane index
    // After a throw attempt that found no ball, the state gives up this long after it.
    static constexpr float GIVE_UP_TIME = 2.0f;

    void Enter(AIStateContext& context) override;
    void Update(AIStateContext& context) override;
    void Exit(AIStateContext&) override {}

    int32_t ThrowCount() const { return _throwCount; }

private:
    void ThrowBall(AIStateContext& context);

    float _aimTimer = 0.0f;  // game seconds since entry, or since the throw attempt
    float _aimTime = AIM_TIME;
    bool _hasThrown = false;  // true once the throw was attempted in this visit
    int32_t _throwCount = 0;  // throws made this match
};

}  // namespace game

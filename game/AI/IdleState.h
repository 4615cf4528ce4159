#pragma once

#include "game/AI/IAIState.h"

namespace game {

// Waits until a ball is held and more than the idle time has passed since entry, then aims.
class IdleState final : public IAIState {
public:
    static constexpr float MAX_IDLE_TIME = 1.0f;  // game seconds

    void Enter(AIStateContext& context) override;
    void Update(AIStateContext& context) override;
    void Exit(AIStateContext&) override {}

private:
    float _idleTimer = 0.0f;  // game seconds since entry
    float _maxIdleTime = MAX_IDLE_TIME;
};

}  // namespace game

#pragma once

#include "game/AI/IAIState.h"

namespace game {

// On the search screen: plays "Matchmaking" and waits for the lane set-up to replace it.
class MatchmakingState final : public IAIState {
public:
    void Enter(AIStateContext& context) override;
    void Update(AIStateContext&) override {}
    void Exit(AIStateContext&) override {}
};

}  // namespace game

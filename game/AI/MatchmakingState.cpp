/*
 * Sets the animation trigger at entry; no other code runs here.
 */
#include "game/AI/MatchmakingState.h"

#include "game/AI/AIStateContext.h"

namespace game {

void MatchmakingState::Enter(AIStateContext& context) { context.SetAnimationTrigger("Matchmaking"); }

}  // namespace game

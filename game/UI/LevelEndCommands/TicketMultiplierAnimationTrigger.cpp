/*
 * Starts an animation and goes on without waiting for it; with no handler the step still
 * completes.
 */
#include "game/UI/LevelEndCommands/TicketMultiplierAnimationTrigger.h"

#include "game/UI/TicketMultiplierHandler.h"

namespace game {

void TicketMultiplierAnimationTrigger::Execute() {
    if (TicketMultiplierHandler* handler = _ticketMultiplierHandler.Get()) handler->ExecuteArrowAnimation();
    CompleteCommand();
}

}  // namespace game

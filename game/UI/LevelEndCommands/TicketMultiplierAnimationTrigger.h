#pragma once

#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/Handle.h"

namespace game {

class TicketMultiplierHandler;

// Starts the multiplier's swinging arrow and completes at once.
class TicketMultiplierAnimationTrigger final : public CommandStep {
public:
    explicit TicketMultiplierAnimationTrigger(engine::Handle<TicketMultiplierHandler> ticketMultiplierHandler)
        : _ticketMultiplierHandler(ticketMultiplierHandler) {}

    void Execute() override;

private:
    engine::Handle<TicketMultiplierHandler> _ticketMultiplierHandler;
};

}  // namespace game

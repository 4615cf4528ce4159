#pragma once

#include "engine/ui/UiBuilder.h"

namespace game {

class FreeTicketRewardUIManager;

// The free-ticket button that a panel places: "FREE", the tickets it pays and the countdown
// label, driven by its FreeTicketRewardUIManager. Its size is FREE_TICKET_BUTTON_SIZE.
inline constexpr glm::vec2 FREE_TICKET_BUTTON_SIZE{180.0f, 200.0f};
inline constexpr const char* FREE_TICKET_BUTTON = "FreeTicketButton";
inline constexpr const char* FREE_TICKET_COOLDOWN = "FreeTicketCooldown";

FreeTicketRewardUIManager& MakeFreeTicketButton(engine::ui::Parent parent, const engine::ui::Layout& layout);

}  // namespace game

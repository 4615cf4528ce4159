/*
 * Assembles the button with its three labels as children of one object, then attaches the
 * component that runs it. The caption and amount are fixed at build time, while the cooldown label
 * changes later.
 */
#include "game/FreeTicketReward/UI/FreeTicketButton.h"

#include "game/FreeTicketReward/FreeTicketRewardManager.h"
#include "game/FreeTicketReward/UI/FreeTicketRewardUIManager.h"
#include "game/Theme/Theme.h"

#include <string>

namespace game {

using engine::ui::Layout;
using engine::ui::TextStyle;

FreeTicketRewardUIManager& MakeFreeTicketButton(engine::ui::Parent parent, const Layout& layout) {
    engine::ui::ButtonWidget button = engine::ui::MakeButton(
        parent, FREE_TICKET_BUTTON, layout, "",
        engine::ui::ButtonStyle().WithSprite("button").WithColour(theme::POSITIVE));
    const TextStyle dark = TextStyle().WithColour(theme::TEXT_ON_ACCENT);
    engine::ui::MakeText(button.object, "Caption", Layout::Row(1, -10, 45), "FREE",
                         TextStyle(dark).WithSize(theme::TEXT_CAPTION));
    // Taken from the constant that the payout uses, so the label and the tickets paid cannot
    // differ.
    engine::ui::MakeText(button.object, "Amount", Layout::Row(0.5f, 10, 80),
                         std::to_string(FreeTicketRewardManager::REWARD_AMOUNT),
                         TextStyle(dark).WithSize(theme::TEXT_LARGE));
    // Created empty; the attached component writes the text once it has a status. The reference is
    // kept because that component needs a handle to this label.
    engine::Text& cooldown = engine::ui::MakeText(button.object, FREE_TICKET_COOLDOWN, Layout::Row(0, 12, 56), "",
                                                  TextStyle(dark).WithSize(theme::TEXT_SMALL));
    return button.object.AddComponent<FreeTicketRewardUIManager>(engine::Handle<engine::Button>(&button.button),
                                                                 engine::Handle<engine::Text>(&cooldown));
}

}  // namespace game

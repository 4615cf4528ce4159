/*
 * Assembles a ticket label from nested elements: a panel image, an accent mark with a "T" inside
 * it, and a right-aligned number filling the rest. The manager component sits on the panel's own
 * object and holds a handle to the number, through which it replaces the initial "0".
 */
#include "game/Wallet/UI/WalletLabel.h"

#include "game/Theme/Theme.h"
#include "game/Wallet/UI/WalletUIManager.h"

namespace game {
namespace {

using engine::ui::Layout;

constexpr glm::vec2 TICKET_MARK_SIZE{96.0f, 64.0f};
constexpr float INSET = 28.0f;

}  // namespace

WalletUIManager& MakeWalletLabel(engine::ui::Parent parent, const Layout& layout, std::string name) {
    engine::Image& label = engine::ui::MakeImage(parent, std::move(name), layout, theme::PANEL);
    engine::Image& mark = engine::ui::MakeImage(
        label, "TicketMark", Layout::At(engine::ui::MIDDLE_LEFT, {INSET, 0}, TICKET_MARK_SIZE), theme::ACCENT);
    engine::ui::MakeText(mark, "Mark", Layout::Fill(), "T",
                         engine::ui::TextStyle().WithSize(theme::TEXT_SMALL).WithColour(theme::TEXT_ON_ACCENT));
    // One inset before the mark and one after it: 28 * 2 + 96 = 152. At the standard width of 420
    // the number keeps 420 - 152 - 28 = 240.
    const float textLeft = INSET * 2 + TICKET_MARK_SIZE.x;
    engine::Text& amount = engine::ui::MakeText(label, "Amount", Layout::Fill(textLeft, 0, INSET, 0), "0",
                                                engine::ui::TextStyle()
                                                    .WithSize(theme::TEXT_LARGE)
                                                    .WithColour(theme::ACCENT)
                                                    .WithAlignment(engine::TextHorizontalAlign::Right));
    return label.GetGameObject().AddComponent<WalletUIManager>(
        std::vector<engine::Handle<engine::Text>>{engine::Handle<engine::Text>(&amount)});
}

}  // namespace game

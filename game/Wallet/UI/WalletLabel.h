#pragma once

#include "engine/ui/UiBuilder.h"

#include <string>

namespace game {

class WalletUIManager;

// A ticket label that any panel can place: a ticket mark and the balance, which counts to each
// new balance. Its size is WALLET_LABEL_SIZE.
inline constexpr glm::vec2 WALLET_LABEL_SIZE{420.0f, 130.0f};
WalletUIManager& MakeWalletLabel(engine::ui::Parent parent, const engine::ui::Layout& layout,
                                 std::string name = "WalletLabel");

}  // namespace game

#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/UiBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class AlternateMapUIManager;

// The alternate board's objects, by name, for the autoplayer and tests.
inline constexpr const char* ALTERNATE_BOARD_MENU_BUTTON = "AlternateBoardButton";
inline constexpr const char* ALTERNATE_BOARD_TOGGLE_BUTTON = "AlternateBoardToggle";
inline constexpr const char* ALTERNATE_BOARD_SHOWROOM = "AlternateBoardShowroomPanel";
inline constexpr const char* ALTERNATE_BOARD_BUY_BUTTON = "AlternateBoardBuyButton";
inline constexpr const char* ALTERNATE_BOARD_CLOSE_BUTTON = "AlternateBoardCloseButton";

struct AlternateBoardPanelParts {
    AlternateMapUIManager& manager;
    engine::RectTransform& showroom;  // full screen, hidden until opened
};

// Builds the alternate board's menu button and toggle button (hidden until the board is bought)
// in one place of `buttonParent`, and its showroom, a full-screen panel of `showroomParent`
// whose middle lets the board on show be seen, with the board's name, a buy button with the
// price and a close button. closePanels hide while the showroom shows.
AlternateBoardPanelParts BuildAlternateBoardPanel(engine::ui::Parent buttonParent,
                                                  const engine::ui::Layout& buttonLayout,
                                                  engine::ui::Parent showroomParent,
                                                  std::vector<engine::Handle<engine::GameObject>> closePanels,
                                                  const std::string& boardName, int32_t price);

}  // namespace game

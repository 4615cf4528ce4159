/*
 * Builds the widgets of the alternate board and connects them to their manager. The two strip
 * buttons share one place under the button parent, while the showroom sits in an extra holder
 * panel under its own parent. Handles to the finished widgets are gathered in Settings and passed
 * to an AlternateMapUIManager on the holder, which from then on does the showing, hiding and text
 * changes. The widgets must therefore exist before the manager is added.
 */
#include "game/UI/AlternateBoardPanel.h"

#include "game/Theme/Theme.h"
#include "game/UI/AlternateMapUIManager.h"

#include <fmt/format.h>

#include <cctype>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Works byte by byte, so "Neon 2" becomes "NEON 2". The cast to unsigned char is needed because
// toupper is undefined for negative char values other than EOF.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The built-in label is left empty because the callers add their own caption texts as children,
// which lets the toggle carry two lines of different sizes.
engine::ui::ButtonWidget MakeStripButton(engine::ui::Parent parent, const char* name, const Layout& layout,
                                         glm::vec4 colour) {
    return engine::ui::MakeButton(parent, name, layout, "",
                                  engine::ui::ButtonStyle().WithSprite("button").WithColour(colour));
}

}  // namespace

AlternateBoardPanelParts BuildAlternateBoardPanel(engine::ui::Parent buttonParent, const Layout& buttonLayout,
                                                  engine::ui::Parent showroomParent,
                                                  std::vector<engine::Handle<engine::GameObject>> closePanels,
                                                  const std::string& boardName, int32_t price) {
    const std::string title = Upper(boardName);
    const TextStyle onPanel = TextStyle().WithColour(theme::TEXT);

    engine::ui::ButtonWidget menu = MakeStripButton(buttonParent, ALTERNATE_BOARD_MENU_BUTTON, buttonLayout,
                                                    theme::PANEL_RAISED);
    engine::ui::MakeText(menu.object, "Caption", Layout::Fill(16), title,
                         TextStyle(onPanel).WithSize(theme::TEXT_SMALL));

    // Takes the same layout as the menu button, so only one of the two may be active at a time. It
    // starts hidden, and the manager swaps them when the board is bought.
    engine::ui::ButtonWidget toggle = MakeStripButton(buttonParent, ALTERNATE_BOARD_TOGGLE_BUTTON, buttonLayout,
                                                      theme::PANEL_RAISED);
    engine::ui::MakeText(toggle.object, "Caption", Layout::Row(1, -12, 56), title,
                         TextStyle(onPanel).WithSize(theme::TEXT_CAPTION));
    // Starts with the manager's own OFF text, matching its isEnabled default of false, and is
    // rewritten through the onOffText handle later.
    engine::Text& onOff = engine::ui::MakeText(toggle.object, "OnOff", Layout::Row(0, 12, 90),
                                               AlternateMapUIManager::OFF_TEXT,
                                               TextStyle().WithSize(theme::TEXT_LARGE).WithColour(theme::ACCENT));
    toggle.object.SetActive(false);

    // The panel's own object stays active, so that it loads while the menu's group is hidden.
    engine::RectTransform& holder = engine::ui::MakePanel(showroomParent, "AlternateBoardPanel", Layout::Fill());
    // This inner panel is the one the manager switches. Switching the holder instead would also
    // deactivate the object that carries the manager.
    engine::RectTransform& showroom = engine::ui::MakePanel(holder, ALTERNATE_BOARD_SHOWROOM, Layout::Fill());
    // Only a band 420 high is tinted, which leaves the rest of the showroom open to the scene
    // behind it.
    engine::Image& header = engine::ui::MakeImage(showroom, "Header", Layout::Row(1, 0, 420), theme::BACKDROP_LIGHT);
    engine::ui::MakeText(header, "Title", Layout::Row(0, 110, 140), title,
                         TextStyle(onPanel).WithSize(theme::TEXT_HEADING));
    engine::ui::MakeText(header, "Detail", Layout::Row(0, 30, 80), "PLAY YOUR MATCHES ON IT",
                         TextStyle().WithSize(theme::TEXT_SMALL).WithColour(theme::TEXT_SOFT));
    engine::ui::ButtonWidget close = engine::ui::MakeButton(
        showroom, ALTERNATE_BOARD_CLOSE_BUTTON, Layout::At(engine::ui::TOP_LEFT, {40, -60}, {240, 130}), "CLOSE",
        engine::ui::ButtonStyle()
            .WithColour(theme::PANEL_RAISED)
            .WithLabel(TextStyle(onPanel).WithSize(theme::TEXT_SMALL)));
    // The price is fixed into the texts here: 500 gives "BUY 500" on the button and "500 TICKETS"
    // in the row. A changed price needs both texts set again.
    engine::ui::ButtonWidget buy = engine::ui::MakeButton(
        showroom, ALTERNATE_BOARD_BUY_BUTTON, Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}),
        fmt::format("BUY {}", price),
        engine::ui::ButtonStyle()
            .WithColour(theme::ACCENT)
            .WithLabel(TextStyle().WithSize(theme::TEXT_HEADING).WithColour(theme::TEXT_ON_ACCENT)));
    engine::ui::MakeText(showroom, "Price", Layout::Row(0, 220, 90), fmt::format("{} TICKETS", price),
                         TextStyle(onPanel).WithSize(theme::TEXT_SMALL));
    showroom.GetGameObject().SetActive(false);

    // Settings holds handles rather than references, and the manager looks each one up when it
    // needs it.
    AlternateMapUIManager::Settings settings;
    settings.alternateBoardUIPanel = engine::Handle<engine::GameObject>(&showroom.GetGameObject());
    settings.closePanels = std::move(closePanels);
    settings.onOffText = engine::Handle<engine::Text>(&onOff);
    settings.buyButton = engine::Handle<engine::Button>(&buy.button);
    settings.toggleButton = engine::Handle<engine::Button>(&toggle.button);
    settings.menuButton = engine::Handle<engine::Button>(&menu.button);
    settings.closeButton = engine::Handle<engine::Button>(&close.button);
    // The manager goes on the holder, so it keeps running while the showroom is closed. The
    // settings are moved in and must be complete by this point, since OnCreate binds the buttons
    // from them.
    auto& manager = holder.GetGameObject().AddComponent<AlternateMapUIManager>(std::move(settings));
    return {manager, showroom};
}

}  // namespace game

/*
 * Builds the achievements screen, the main menu button that opens it, and the object that runs it.
 * BuildAchievements places the rows and the trophy shelf at fixed distances below the top, wires
 * the open and close buttons to the panel and then hides it. The manager and the controller go on
 * a separate object. The controller gets the rows and trophies as handles in the order they were
 * built, which ties row i to counter i and trophy i to league i.
 */
#include "game/Achievements/UI/AchievementsScreen.h"

#include "game/Achievements/AchievementsManager.h"
#include "game/Achievements/UI/AchievementUIController.h"
#include "game/Achievements/UI/AchievementUIElement.h"
#include "game/Achievements/UI/LeagueBadgeImage.h"
#include "game/Achievements/UI/TrophyImage.h"
#include "game/Achievements/UI/TrophyUIElement.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Theme.h"
#include "game/UI/ButtonEventor.h"
#include "game/UI/PanelSwitchButton.h"

#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

constexpr int SCREEN_SORT_ORDER = 20;
// Six rows take y 190 to 756: the last starts at 190 + 5 * 96 = 670 and is 86 high. That leaves
// room for the shelf title at 770 to 840, just above the shelf at 850.
constexpr float ROWS_TOP = 190.0f;
constexpr float ROW_PITCH = 96.0f;
constexpr float ROW_HEIGHT = 86.0f;
constexpr float SHELF_TOP = 850.0f;
// The x formula in MakeTrophy subtracts 1 to centre three columns, so a change here needs one
// there too.
constexpr size_t SHELF_COLUMNS = 3;
constexpr glm::vec2 TROPHY_CELL{330.0f, 200.0f};
constexpr float TROPHY_PITCH_Y = 205.0f;
constexpr float SIDE_INSET = 40.0f;
// The main menu's bottom strip, y 1730-1900.
constexpr float STRIP_MARGIN = 20.0f;
// The height of 170 fills the strip, 1900 - 1730.
constexpr glm::vec2 OPEN_BUTTON_SIZE{480.0f, 170.0f};

engine::Image& MakeCard(engine::ui::Parent parent, std::string name, const Layout& layout) {
    engine::Image& card = engine::ui::MakeImage(parent, std::move(name), layout, theme::PANEL, "panel");
    // The card is only a background, so it does not take part in pointer raycasts.
    card.SetRaycastTarget(false);
    return card;
}

AchievementUIElement& MakeRow(engine::ui::Parent parent, size_t position) {
    const float top = ROWS_TOP + static_cast<float>(position) * ROW_PITCH;
    engine::Image& row = MakeCard(parent, fmt::format("Achievement_{}", position),
                                  Layout::Row(1, -top, ROW_HEIGHT, SIDE_INSET));
    // Both texts hold placeholders until the first UpdateData call.
    engine::Text& description = engine::ui::MakeText(
        row, "Description", Layout::Fill(32, 0, 220, 0), "",
        TextStyle().WithSize(theme::TEXT_SMALL).WithAlignment(engine::TextHorizontalAlign::Left));
    engine::Text& progress = engine::ui::MakeText(
        row, "Progress", Layout::At(engine::ui::MIDDLE_RIGHT, {-32, 0}, {200, ROW_HEIGHT}), "0",
        TextStyle()
            .WithSize(theme::TEXT_BODY)
            .WithColour(theme::ACCENT)
            .WithAlignment(engine::TextHorizontalAlign::Right));
    return row.GetGameObject().AddComponent<AchievementUIElement>(engine::MakeHandle(&description),
                                                                  engine::MakeHandle(&progress));
}

// The cup with its badge over the bowl, the league's name below.
TrophyUIElement& MakeTrophy(engine::ui::Parent shelf, size_t league) {
    const size_t column = league % SHELF_COLUMNS;
    const size_t line = league / SHELF_COLUMNS;
    const float x = (static_cast<float>(column) - 1.0f) * (TROPHY_CELL.x + 10.0f);
    const float y = -(SHELF_TOP + static_cast<float>(line) * TROPHY_PITCH_Y);
    engine::Image& cell = MakeCard(shelf, fmt::format("Trophy_{}", league),
                                   Layout::At(engine::ui::TOP_CENTRE, {x, y}, TROPHY_CELL));
    TrophyImage& cup = TrophyImage::Make(cell, "Cup", Layout::At(engine::ui::TOP_CENTRE, {0, -10}, {110, 100}));
    LeagueBadgeImage& badge = LeagueBadgeImage::Make(cell, "Badge",
                                                     Layout::At(engine::ui::TOP_CENTRE, {0, -33}, {46, 46}));
    // Empty until SetTrophyData supplies the league's name.
    engine::Text& name = engine::ui::MakeText(cell, "Name", Layout::At(engine::ui::BOTTOM_CENTRE, {0, 6}, {320, 84}),
                                              "", TextStyle().WithSize(theme::TEXT_CAPTION));
    return cell.GetGameObject().AddComponent<TrophyUIElement>(engine::MakeHandle(&cup), engine::MakeHandle(&badge),
                                                              engine::MakeHandle(&name));
}

engine::ui::ButtonWidget MakeSecondaryButton(engine::ui::Parent parent, std::string name, const Layout& layout,
                                             std::string label) {
    return engine::ui::MakeButton(parent, std::move(name), layout, std::move(label),
                                  theme::ButtonLook(theme::PANEL_RAISED, theme::TEXT_SMALL, theme::TEXT));
}

}  // namespace

// leagues must outlive the controller, which keeps its address. Neither new component gets its
// collaborators here: Construct has to run on the manager and the controller before their
// OnCreate, which already uses the save system.
AchievementsScreen BuildAchievements(engine::Scene& scene, engine::ui::Parent mainMenu, const LeaguesSO& leagues) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "AchievementsCanvas", SCREEN_SORT_ORDER);
    engine::Image& screen = engine::ui::MakeImage(canvas, "AchievementsScreen", Layout::Fill(), theme::BACKGROUND);
    engine::ui::MakeText(screen, "Title", Layout::At(engine::ui::TOP_CENTRE, {0, -50}, {760, 120}), "ACHIEVEMENTS",
                         TextStyle().WithSize(theme::TEXT_HEADING));
    engine::ui::ButtonWidget close = MakeSecondaryButton(
        screen, "CloseButton", Layout::At(engine::ui::TOP_RIGHT, {-30, -40}, {140, 140}), "X");
    // MakeSecondaryButton gives small text; the single X is enlarged afterwards.
    close.label.SetFontSize(theme::TEXT_LARGE);
    std::vector<AchievementUIElement*> rows;
    for (size_t i = 0; i < AchievementsScreen::ROW_COUNT; ++i) rows.push_back(&MakeRow(screen, i));
    engine::ui::MakeText(screen, "ShelfTitle", Layout::Row(1, -(SHELF_TOP - 80), 70), "TROPHIES",
                         TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT_SOFT));
    std::vector<TrophyUIElement*> trophies;
    for (size_t i = 0; i < AchievementsScreen::TROPHY_COUNT; ++i) trophies.push_back(&MakeTrophy(screen, i));

    engine::ui::ButtonWidget open = MakeSecondaryButton(
        mainMenu, "AchievementsButton",
        Layout::At(engine::ui::BOTTOM_LEFT, {STRIP_MARGIN, STRIP_MARGIN}, OPEN_BUTTON_SIZE), "ACHIEVEMENTS");
    // Both switches hold a handle to the same panel; the menu's button passes true and the close
    // button false.
    const auto panel = engine::Handle<engine::GameObject>(&screen.GetGameObject());
    open.object.AddComponent<PanelSwitchButton>(panel, true);
    open.object.AddComponent<ButtonEventor>("achievements");
    close.object.AddComponent<PanelSwitchButton>(panel, false);
    close.object.AddComponent<ButtonEventor>("achievements_close");
    screen.GetGameObject().SetActive(false);

    // Kept outside the panel, since the manager must count and the controller must follow events
    // while the screen is inactive.
    engine::GameObject& keeper = scene.CreateObject("Achievements");
    auto& manager = keeper.AddComponent<AchievementsManager>();
    std::vector<engine::Handle<AchievementUIElement>> rowHandles;
    for (AchievementUIElement* row : rows) rowHandles.push_back(engine::MakeHandle(row));
    std::vector<engine::Handle<TrophyUIElement>> trophyHandles;
    for (TrophyUIElement* trophy : trophies) trophyHandles.push_back(engine::MakeHandle(trophy));
    auto& controller = keeper.AddComponent<AchievementUIController>(std::move(rowHandles), std::move(trophyHandles),
                                                                    leagues);
    // The two vectors hold plain pointers, which do not keep the rows and trophies alive.
    return {open.object, canvas, screen.GetGameObject(), close.object, manager, controller, rows, trophies};
}

}  // namespace game

/*
 * Builds the shop's interface and preview stage in code and wires their components together
 * through handles. The order follows the wiring: the stage gives the camera places, the pages give
 * the cells, and the controller takes the pages before the header and the tab controls take the
 * controller. The catalogue's item counts fix how many cells and pages exist, but the items
 * themselves are not put into the cells here. The panel and the stage are both left inactive, and
 * the listener objects built here switch the stage and the menu panel when the shop opens or
 * closes.
 */
#include "game/Shop/UI/ShopScene.h"

#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/UI/ItemIconView.h"
#include "game/Player/StorePlayerBallHandler.h"
#include "game/Player/StorePlayerSkinHandler.h"
#include "game/Shop/UI/ShopCloseButton.h"
#include "game/Shop/UI/ShopItemUI.h"
#include "game/Shop/UI/ShopOpenListenerObjects.h"
#include "game/Shop/UI/ShopOpener.h"
#include "game/Shop/UI/ShopPageStepButton.h"
#include "game/Shop/UI/ShopRewardedRandomItemHandler.h"
#include "game/Shop/UI/ShopTabButton.h"
#include "game/Shop/UI/ShopTabPage.h"
#include "game/Shop/UI/ShopTabPagesInitializer.h"
#include "game/Shop/UI/ShopUIManager.h"
#include "game/Snap/ScrollSnap.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Theme.h"
#include "game/UI/ButtonEventor.h"
#include "game/Wallet/UI/WalletLabel.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Above the menus and the search screen, below the connectivity notice and the advertisement.
constexpr int SHOP_CANVAS_SORT_ORDER = 20;
constexpr float HEADER_HEIGHT = 220.0f;
// The heights here depend on each other: the page view starts 200 below the panel's top and is 470
// high, so it ends 330 above the bottom, just where the 160-high controls placed at 170 end.
// Growing a page or a control means raising this height or moving the rows.
constexpr float LOWER_PANEL_HEIGHT = 1000.0f;
constexpr glm::vec2 TAB_SIZE{490.0f, 140.0f};
constexpr float TAB_HIGHLIGHT_HEIGHT = 10.0f;
constexpr glm::vec2 PAGE_SIZE{1040.0f, 470.0f};
constexpr float PAGE_VIEW_TOP = -200.0f;  // below the tabs
constexpr int CELLS_PER_PAGE = 3;
constexpr glm::vec2 CELL_SIZE{320.0f, 450.0f};
constexpr float CELL_GAP = 20.0f;
constexpr float ICON_SIDE = 230.0f;
constexpr float OUTLINE = 8.0f;
constexpr glm::vec2 BADGE_SIZE{84.0f, 60.0f};
constexpr float CONTROLS_Y = 170.0f;  // from the panel's bottom
constexpr glm::vec2 STEP_BUTTON_SIZE{160.0f, 160.0f};
constexpr glm::vec2 RANDOM_BUTTON_SIZE{600.0f, 160.0f};
constexpr glm::vec2 SHOP_BUTTON_SIZE{170.0f, 200.0f};
constexpr glm::vec2 SHOP_BUTTON_PLACE{30.0f, 320.0f};  // beside the play button, at its height

// A tab shows itself selected by full brightness and its highlight bar.
constexpr engine::SelectableColours TAB_TINTS{
    {0.7f, 0.7f, 0.7f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.5f}};

// The preview stage stands where the player stands in a match (the in-game area is hidden
// while the shop is open), facing the scenery; the camera slides sideways between the two.
constexpr int SHOP_CAMERA_PRIORITY = 10;  // above the match's camera while the stage stands
constexpr float SHOP_CAMERA_DAMPING_SECONDS = 0.12f;
constexpr float SHOP_CAMERA_PITCH_DEGREES = 12.0f;
// The preview's centre sits this far above the view's axis per metre of distance, which puts it
// in the middle of the screen's free part, above the lower panel.
constexpr float PREVIEW_RISE_PER_METRE = 0.24f;
constexpr float BALL_PREVIEW_SCALE = 2.0f;
const glm::vec3 BALL_PREVIEW_POSITION{-4.0f, 0.75f, 3.0f};
constexpr float BALL_PREVIEW_DISTANCE = 4.4f;
const glm::vec3 CHARACTER_PREVIEW_POSITION{4.0f, 0.0f, 3.0f};
constexpr float CHARACTER_PREVIEW_CENTRE_HEIGHT = 1.05f;
constexpr float CHARACTER_FOOT_HEIGHT = 0.25f;  // the characters' lowest point above their origin
constexpr float CHARACTER_PREVIEW_DISTANCE = 5.0f;
constexpr float PEDESTAL_RADIUS = 0.7f;
constexpr float PEDESTAL_HEIGHT = 0.1f;

// Used for object names only; a type other than BallSkin gets the character name, so a third type
// would share it.
const char* TabName(ItemType type) { return type == ItemType::BallSkin ? "BallSkins" : "CharacterSkins"; }

// The state band under the icon. All three states use the same place, since HandleStatus shows one
// overlay at a time. The icon ends 24 + 230 = 254 below the cell's top, the band runs from 266 to
// 322, and a badge, 80 high and 24 from the bottom of the 450-high cell, starts at 346.
engine::Image& Caption(engine::ui::Parent parent, const char* name, const char* text, glm::vec4 colour) {
    engine::Image& band = engine::ui::MakeImage(
        parent, name, Layout::At(engine::ui::TOP_CENTRE, {0, -ICON_SIDE - 36}, {CELL_SIZE.x - 40, 56}), theme::PANEL,
        "pill");
    // The band lies over the cell's button and must not take its clicks.
    band.SetRaycastTarget(false);
    engine::ui::MakeText(band, "Text", Layout::Fill(), text,
                         TextStyle().WithSize(theme::TEXT_CAPTION).WithColour(colour));
    return band;
}

// The equipped look: four strips 8 thick along the edges and a caption, under one panel so that a
// single SetActive shows or hides them together. One filled image would cover the icon.
engine::GameObject& Outline(engine::ui::Parent cell) {
    engine::RectTransform& outline = engine::ui::MakePanel(cell, "SelectedOverlay", Layout::Fill());
    const std::pair<const char*, Layout> edges[] = {
        {"Top", Layout::Row(1, 0, OUTLINE)},
        {"Bottom", Layout::Row(0, 0, OUTLINE)},
        {"Left", Layout::Column(0, 0, OUTLINE)},
        {"Right", Layout::Column(1, 0, OUTLINE)},
    };
    for (const auto& [name, layout] : edges)
        engine::ui::MakeImage(outline, name, layout, theme::ACCENT).SetRaycastTarget(false);
    Caption(outline, "Caption", "EQUIPPED", theme::ACCENT);
    return outline.GetGameObject();
}

// A badge at the bottom of the cell: a mark and a figure beside it.
struct Badge {
    engine::GameObject& object;
    engine::Text& figure;
};

// The mark is 84 wide and the figure's box starts at 84 + 12 = 96, so the right-aligned figure has
// the other 184 of the badge's 280. BuildCell makes two badges at one place, which works because
// Configure shows one and hides the other.
Badge MakeBadge(engine::ui::Parent cell, const char* name, const char* mark, glm::vec4 colour) {
    engine::RectTransform& badge = engine::ui::MakePanel(
        cell, name, Layout::At(engine::ui::BOTTOM_CENTRE, {0, 24}, {CELL_SIZE.x - 40, 80}));
    engine::Image& markImage = engine::ui::MakeImage(
        badge, "Mark", Layout::At(engine::ui::MIDDLE_LEFT, {0, 0}, BADGE_SIZE), colour, "rounded");
    markImage.SetRaycastTarget(false);
    engine::ui::MakeText(markImage, "Text", Layout::Fill(), mark,
                         TextStyle().WithSize(theme::TEXT_CAPTION).WithColour(theme::TEXT_ON_ACCENT));
    engine::Text& figure = engine::ui::MakeText(
        badge, "Figure", Layout::Fill(BADGE_SIZE.x + 12, 0, 0, 0), "",
        TextStyle().WithSize(theme::TEXT_BODY).WithColour(colour).WithAlignment(engine::TextHorizontalAlign::Right));
    return {badge.GetGameObject(), figure};
}

// Builds the cell's whole tree first and adds ShopItemUI last, since its parts are handles to
// objects that must exist by then. The button sits on the background's own object, so the whole
// cell is clickable.
ShopItemUI& BuildCell(engine::ui::Parent page, std::string name, const Layout& layout) {
    engine::Image& background = engine::ui::MakeImage(page, std::move(name), layout, theme::PANEL_RAISED, "panel");
    engine::GameObject& cell = background.GetGameObject();
    auto& button = cell.AddComponent<engine::Button>();

    engine::RectTransform& iconRect = engine::ui::MakePanel(
        cell, "Icon", Layout::At(engine::ui::TOP_CENTRE, {0, -24}, {ICON_SIDE, ICON_SIDE}));
    auto& icon = iconRect.GetGameObject().AddComponent<ItemIconView>();

    engine::RectTransform& locked = engine::ui::MakePanel(cell, "LockedOverlay", Layout::Fill());
    // The veil reaches 10 past the icon on each side: it runs from 14 to 264 below the cell's top,
    // the icon from 24 to 254, and so it stops short of the caption at 266.
    engine::ui::MakeImage(locked, "Veil",
                          Layout::At(engine::ui::TOP_CENTRE, {0, -14}, {ICON_SIDE + 20, ICON_SIDE + 20}),
                          theme::BACKDROP, "rounded")
        .SetRaycastTarget(false);
    Caption(locked, "Caption", "LOCKED", theme::TEXT_SOFT);
    engine::GameObject& selected = Outline(cell);
    engine::GameObject& unselected = Caption(cell, "UnselectedOverlay", "OWNED", theme::POSITIVE).GetGameObject();

    const Badge tickets = MakeBadge(cell, "LockedCurrency", "T", theme::ACCENT);
    const Badge advertisements = MakeBadge(cell, "LockedReward", "AD", theme::INFO);

    ShopItemUI::Parts parts;
    parts.itemIcon = engine::MakeHandle(icon);
    parts.itemButton = engine::MakeHandle(button);
    parts.priceText = engine::MakeHandle(tickets.figure);
    parts.lockedReward = engine::MakeHandle(advertisements.object);
    parts.lockedCurrency = engine::MakeHandle(tickets.object);
    parts.progressText = engine::MakeHandle(advertisements.figure);
    parts.selectedOverlay = engine::MakeHandle(selected);
    parts.lockedOverlay = engine::MakeHandle(locked.GetGameObject());
    parts.unselectedOverlay = engine::MakeHandle(unselected);
    return cell.AddComponent<ShopItemUI>(parts);
}

// Rounds up to whole pages, then raises the result to at least two: 7 cells give (7 + 2) / 3 = 3
// pages, while 0 to 6 cells give 2, so a page may stay empty.
size_t PageCount(size_t cells) {
    // A snapping list needs two items.
    return std::max<size_t>(2, (cells + CELLS_PER_PAGE - 1) / CELLS_PER_PAGE);
}

// The tab's pages side by side from the content's origin, its cells filling them in order.
ShopTabPage& BuildTabPage(engine::RectTransform& content, ItemType type, size_t cellCount) {
    const size_t pageCount = PageCount(cellCount);
    // The root has the pages' full width, 3 × 1040 = 3120 for 7 cells. Both tabs' roots start at
    // the content's origin and so take the same place.
    engine::RectTransform& root = engine::ui::MakePanel(
        content, fmt::format("{}TabPage", TabName(type)),
        Layout::At(engine::ui::TOP_LEFT, {0, 0}, {PAGE_SIZE.x * static_cast<float>(pageCount), PAGE_SIZE.y}));
    std::vector<engine::Handle<engine::RectTransform>> pages;
    std::vector<engine::Handle<ShopItemUI>> cells;
    for (size_t p = 0; p < pageCount; ++p) {
        engine::RectTransform& page = engine::ui::MakePanel(
            root, fmt::format("Page_{}", p),
            Layout::At(engine::ui::TOP_LEFT, {PAGE_SIZE.x * static_cast<float>(p), 0}, PAGE_SIZE));
        pages.emplace_back(&page);
        // A row takes 3 × 320 + 2 × 20 = 1000 of the page's 1040, which leaves 20 on either side;
        // the height likewise leaves 10 above and below.
        const float rowWidth = CELLS_PER_PAGE * CELL_SIZE.x + (CELLS_PER_PAGE - 1) * CELL_GAP;
        const float left = 0.5f * (PAGE_SIZE.x - rowWidth);
        // The second test ends a row early when the cells run out and leaves a further page empty.
        // The count runs on across the pages, and the names follow it: with 7 cells, Page_2 holds
        // Cell_6 alone.
        for (int c = 0; c < CELLS_PER_PAGE && cells.size() < cellCount; ++c) {
            const glm::vec2 place{left + static_cast<float>(c) * (CELL_SIZE.x + CELL_GAP),
                                  -0.5f * (PAGE_SIZE.y - CELL_SIZE.y)};
            cells.emplace_back(&BuildCell(page, fmt::format("{}Cell_{}", TabName(type), cells.size()),
                                          Layout::At(engine::ui::TOP_LEFT, place, CELL_SIZE)));
        }
    }
    return root.GetGameObject().AddComponent<ShopTabPage>(std::move(pages), std::move(cells));
}

engine::ui::ButtonWidget MakeShopButton(engine::ui::Parent parent, std::string name, const Layout& layout,
                                        std::string label, glm::vec4 colour, float labelSize) {
    return engine::ui::MakeButton(parent, std::move(name), layout, std::move(label),
                                  theme::ButtonLook(colour, labelSize, theme::TEXT_ON_ACCENT));
}

// References into the scene, for use while building; what lasts longer takes handles made from
// them.
struct Stage {
    engine::GameObject& root;
    engine::FollowCamera& rig;
    engine::GameObject& ballCameraPosition;
    engine::GameObject& characterCameraPosition;
};

// One pitch without yaw serves the camera and both framings, so switching tabs needs a move but no
// turn.
glm::quat CameraRotation() { return engine::Transform::FromEulerDegrees({SHOP_CAMERA_PITCH_DEGREES, 0.0f, 0.0f}); }

// Where the camera stands to frame a preview centred at `centre` from `distance` away.
glm::vec3 CameraPositionFor(const glm::vec3& centre, float distance) {
    // The vector is the preview's place as the camera sees it: for the ball, 4.4 ahead and 0.24 ×
    // 4.4 = 1.056 up. Turning it by the camera's pitch and taking it from the centre gives the
    // camera's place. The turn is about the x axis, so the camera keeps the preview's own x, -4
    // for the ball and 4 for the character.
    return centre - CameraRotation() * glm::vec3(0.0f, PREVIEW_RISE_PER_METRE * distance, distance);
}

void BuildPedestal(engine::GameObject& parent, const glm::vec3& footPosition) {
    engine::GameObject& pedestal = parent.CreateChild("Pedestal");
    pedestal.GetTransform().SetPosition(footPosition - glm::vec3(0.0f, 0.5f * PEDESTAL_HEIGHT, 0.0f));
    pedestal.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder(PEDESTAL_RADIUS, PEDESTAL_HEIGHT),
                                                theme::PANEL_RAISED);
}

Stage BuildPreviewStage(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject(SHOP_STAGE);

    engine::GameObject& ball = root.CreateChild("BallPreview");
    ball.GetTransform().SetPosition(BALL_PREVIEW_POSITION);
    ball.GetTransform().SetLocalScale(glm::vec3(BALL_PREVIEW_SCALE));
    ball.AddComponent<StorePlayerBallHandler>();
    // Must match the real ball's radius, or the preview floats above its pedestal or sinks into
    // it.
    constexpr float BALL_RADIUS = 0.2f;  // the tuned ball's
    BuildPedestal(root, BALL_PREVIEW_POSITION - glm::vec3(0.0f, BALL_RADIUS * BALL_PREVIEW_SCALE, 0.0f));

    engine::GameObject& character = root.CreateChild("CharacterPreview");
    character.GetTransform().SetPosition(CHARACTER_PREVIEW_POSITION);
    character.AddComponent<StorePlayerSkinHandler>();
    BuildPedestal(root, CHARACTER_PREVIEW_POSITION + glm::vec3(0.0f, CHARACTER_FOOT_HEIGHT, 0.0f));

    engine::GameObject& ballCamera = root.CreateChild("BallCameraPosition");
    ballCamera.GetTransform().SetPosition(CameraPositionFor(BALL_PREVIEW_POSITION, BALL_PREVIEW_DISTANCE));
    engine::GameObject& characterCamera = root.CreateChild("CharacterCameraPosition");
    characterCamera.GetTransform().SetPosition(
        CameraPositionFor(CHARACTER_PREVIEW_POSITION + glm::vec3(0.0f, CHARACTER_PREVIEW_CENTRE_HEIGHT, 0.0f),
                          CHARACTER_PREVIEW_DISTANCE));

    // The rig moves its own camera; it starts at the first tab's place so the first view does not slide.
    engine::GameObject& cameraObject = root.CreateChild("ShopCamera");
    cameraObject.GetTransform().SetPositionAndRotation(ballCamera.GetTransform().Position(), CameraRotation());
    cameraObject.AddComponent<engine::Camera>().SetPriority(SHOP_CAMERA_PRIORITY);
    auto& rig = cameraObject.AddComponent<engine::FollowCamera>();
    rig.SetDampingSeconds(SHOP_CAMERA_DAMPING_SECONDS);
    rig.SetFollowTarget(engine::MakeHandle(ballCamera));
    // Switched off once complete: the shop camera's priority would otherwise hold in the match
    // too.
    root.SetActive(false);
    return {root, rig, ballCamera, characterCamera};
}

void BuildHeader(engine::ui::Parent panel, ShopUIManager& manager) {
    engine::Image& header = engine::ui::MakeImage(panel, "Header", Layout::Row(1, 0, HEADER_HEIGHT), theme::BACKGROUND);
    engine::ui::ButtonWidget close = MakeShopButton(header, SHOP_CLOSE_BUTTON,
                                                    Layout::At(engine::ui::MIDDLE_LEFT, {40, 0}, {240, 140}), "CLOSE",
                                                    theme::ACCENT, theme::TEXT_BODY);
    close.object.AddComponent<ShopCloseButton>(engine::MakeHandle(manager));
    close.object.AddComponent<ButtonEventor>("shop_close");
    engine::ui::MakeText(header, "Title", Layout::At(engine::ui::CENTRE, {-90, 0}, {300, 140}), "SHOP",
                         TextStyle().WithSize(theme::TEXT_HEADING));
    MakeWalletLabel(header, Layout::At(engine::ui::MIDDLE_RIGHT, {-40, 0}, WALLET_LABEL_SIZE), "ShopWalletLabel");
}

// The tab's button with its highlight bar and its random-item button, both shown only while
// the tab is active.
ShopTabButton& BuildTabControls(engine::ui::Parent lowerPanel, ShopTabPage& page, ItemType type, float tabX,
                                const char* tabName, const char* label, const char* randomName,
                                engine::GameObject& cameraPosition, ShopUIManager& manager) {
    engine::ui::ButtonWidget tab = engine::ui::MakeButton(
        lowerPanel, tabName, Layout::At(engine::ui::TOP_CENTRE, {tabX, -30}, TAB_SIZE), label,
        engine::ui::ButtonStyle()
            .WithSprite("button")
            .WithColour(theme::PANEL_RAISED)
            .WithTints(TAB_TINTS)
            .WithLabel(TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT)));
    engine::Image& highlight = engine::ui::MakeImage(tab.object, "Highlight",
                                                     Layout::Row(0, 0, TAB_HIGHLIGHT_HEIGHT, 24), theme::ACCENT);
    highlight.SetRaycastTarget(false);

    // Both tabs' random buttons stand at the same place, which works because each is in its own
    // tab's tabObjects.
    engine::ui::ButtonWidget random = MakeShopButton(
        lowerPanel, randomName, Layout::At(engine::ui::BOTTOM_CENTRE, {0, CONTROLS_Y}, RANDOM_BUTTON_SIZE),
        "RANDOM SKIN  (AD)", theme::POSITIVE, theme::TEXT_SMALL);
    // Takes the page's cells as they are now, so the page must be built with all its cells before
    // its controls.
    random.object.AddComponent<ShopRewardedRandomItemHandler>(
        ShopRewardedRandomItemHandler::Settings{page.ItemUIs(), engine::MakeHandle(manager), type});

    ShopTabButton::Settings settings;
    settings.button = engine::MakeHandle(tab.button);
    settings.shopTabPage = engine::MakeHandle(page);
    settings.cameraPosition = engine::MakeHandle(cameraPosition);
    // Only the bar and the random button are switched with the tab; the tab's own button is left
    // out because it must stay clickable for the way back to the tab.
    settings.tabObjects = {engine::MakeHandle(highlight.GetGameObject()), engine::MakeHandle(random.object)};
    return tab.object.AddComponent<ShopTabButton>(std::move(settings));
}

// A null entry or one of another type adds no cell, so the result is the number of cells the tab
// gets.
size_t CountOf(const InventoryItemsContainerSO& catalogue, ItemType type) {
    return static_cast<size_t>(std::count_if(catalogue.Items.begin(), catalogue.Items.end(),
                                             [type](const auto& item) { return item && item->ItemType() == type; }));
}

}  // namespace

ShopUIManager& BuildShopScene(engine::Scene& scene, const InventoryItemsContainerSO& catalogue) {
    const Stage stage = BuildPreviewStage(scene);
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "ShopCanvas", SHOP_CANVAS_SORT_ORDER);
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, SHOP_PANEL, Layout::Fill());
    engine::Image& lowerPanel = engine::ui::MakeImage(panel, "LowerPanel", Layout::Row(0, 0, LOWER_PANEL_HEIGHT),
                                                      theme::BACKGROUND);

    const size_t balls = CountOf(catalogue, ItemType::BallSkin);
    const size_t characters = CountOf(catalogue, ItemType::CharacterSkin);
    // The wider tab sets the shared content's width: 7 balls and 4 characters need 3 and 2 pages,
    // so 3 × 1040 = 3120.
    const float contentWidth = PAGE_SIZE.x * static_cast<float>(std::max(PageCount(balls), PageCount(characters)));
    engine::ui::ScrollViewWidget view = engine::ui::MakeScrollView(
        lowerPanel, SHOP_PAGE_VIEW, Layout::At(engine::ui::TOP_CENTRE, {0, PAGE_VIEW_TOP}, PAGE_SIZE),
        {contentWidth, PAGE_SIZE.y}, true, false);
    // Where page 0's corner rests: the page closest to it after a drag is the one snapped to.
    engine::RectTransform& centre = engine::ui::MakePanel(view.viewport, "SnapCentre",
                                                          Layout::At(engine::ui::TOP_LEFT, {0, 0}, {1, 1}));
    ShopTabPage& ballPage = BuildTabPage(view.content, ItemType::BallSkin, balls);
    ShopTabPage& characterPage = BuildTabPage(view.content, ItemType::CharacterSkin, characters);

    // Outside the panel, so that it starts (and fills the tabs) before the shop is first opened.
    auto& manager = scene.CreateObject("ShopUIManager")
                        .AddComponent<ShopUIManager>(
                            ShopUIManager::Settings{engine::MakeHandle(ballPage), engine::MakeHandle(characterPage),
                                                    engine::MakeHandle(panel.GetGameObject())});
    BuildHeader(panel, manager);

    // Half of a tab and its gap, 0.5 × (490 + 20) = 255 either side of the middle, leaves 20
    // between the tabs.
    const float tabX = 0.5f * (TAB_SIZE.x + CELL_GAP);
    ShopTabButton& ballTab = BuildTabControls(lowerPanel, ballPage, ItemType::BallSkin, -tabX, SHOP_BALL_TAB, "BALLS",
                                              SHOP_BALL_RANDOM_BUTTON, stage.ballCameraPosition, manager);
    ShopTabButton& characterTab = BuildTabControls(lowerPanel, characterPage, ItemType::CharacterSkin, tabX,
                                                   SHOP_CHARACTER_TAB, "CHARACTERS", SHOP_CHARACTER_RANDOM_BUTTON,
                                                   stage.characterCameraPosition, manager);

    engine::ui::ButtonWidget previous = MakeShopButton(
        lowerPanel, SHOP_PREVIOUS_BUTTON, Layout::At(engine::ui::BOTTOM_LEFT, {40, CONTROLS_Y}, STEP_BUTTON_SIZE), "<",
        theme::ACCENT, theme::TEXT_HEADING);
    engine::ui::ButtonWidget next = MakeShopButton(
        lowerPanel, SHOP_NEXT_BUTTON, Layout::At(engine::ui::BOTTOM_RIGHT, {-40, CONTROLS_Y}, STEP_BUTTON_SIZE), ">",
        theme::ACCENT, theme::TEXT_HEADING);
    // The snap starts on the ball tab's pages, and its distance must equal the stride at which
    // BuildTabPage lays the pages out. The step buttons' objects exist before the snap, which
    // takes handles to them, and get their click components after it, because those need a handle
    // to the snap.
    Snap::Settings snapSettings;
    snapSettings.snapItems = ballPage.Pages();
    snapSettings.scrollPanel = engine::MakeHandle(view.content);
    snapSettings.center = engine::MakeHandle(centre);
    snapSettings.distanceBetweenItems = PAGE_SIZE.x;
    auto& snap = view.object.AddComponent<ScrollSnap>(
        std::move(snapSettings),
        ScrollSnap::Buttons{engine::MakeHandle(previous.object), engine::MakeHandle(next.object)});
    previous.object.AddComponent<ShopPageStepButton>(engine::MakeHandle(snap), ShopPageStepButton::Direction::Previous);
    next.object.AddComponent<ShopPageStepButton>(engine::MakeHandle(snap), ShopPageStepButton::Direction::Next);
    panel.GetGameObject().AddComponent<ShopTabPagesInitializer>(
        std::vector<engine::Handle<ShopTabButton>>{engine::MakeHandle(ballTab), engine::MakeHandle(characterTab)},
        engine::MakeHandle(stage.rig), engine::MakeHandle(snap));

    // The listener needs an object of its own: the stage starts inactive, and there it would not
    // be enabled to hear the opening. The panel is not in its list; the controller holds the
    // panel's handle.
    scene.CreateObject("ShopOpenListener")
        .AddComponent<ShopOpenListenerObjects>(
            std::vector<engine::Handle<engine::GameObject>>{engine::MakeHandle(stage.root)},
            std::vector<engine::Handle<engine::GameObject>>{});
    panel.GetGameObject().SetActive(false);
    return manager;
}

// Needs nothing from BuildShopScene: the button publishes the event, and the menu and the shop
// meet only on the event bus.
void BuildShopEntrance(engine::Scene& scene, engine::GameObject& mainMenuPanel) {
    engine::ui::ButtonWidget button = MakeShopButton(
        mainMenuPanel, SHOP_BUTTON, Layout::At(engine::ui::BOTTOM_LEFT, SHOP_BUTTON_PLACE, SHOP_BUTTON_SIZE), "SHOP",
        theme::INFO, theme::TEXT_SMALL);
    button.object.AddComponent<ShopOpener>();
    button.object.AddComponent<ButtonEventor>("shop");
    // The menu panel is on the hide list, so opening the shop hides it and closing shows it,
    // whatever its state before. The listener stands outside the panel: on it, hiding the panel
    // would end the subscription through OnDisable and the closing would go unheard.
    scene.CreateObject("ShopOpenListener")
        .AddComponent<ShopOpenListenerObjects>(
            std::vector<engine::Handle<engine::GameObject>>{},
            std::vector<engine::Handle<engine::GameObject>>{engine::MakeHandle(mainMenuPanel)});
}

}  // namespace game

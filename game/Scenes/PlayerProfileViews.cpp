/*
 * Builds the player's profile for the main menu and the name and flag label for the match.
 * BuildPlayerProfile makes the opening button, then the card through BuildProfileCard, and last a
 * separate logic object that is given the card's inputs together with the flag and name on the
 * button. Opening and closing is left to PanelSwitchButton components that all act on the same
 * panel. BuildPlayerMatchLabel is independent of this and shares just the text style and the
 * default name with it. Both return references to objects that the scene owns.
 */
#include "game/Scenes/PlayerProfileViews.h"

#include "game/IngameUtils/PlayerNameChanger.h"
#include "game/IngameUtils/UI/FlagChangeHandler.h"
#include "game/IngameUtils/UI/PlayerIngameNameFlagShower.h"
#include "game/LeagueSystem/FlagSO.h"
#include "game/LeagueSystem/UI/FlagImage.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Theme.h"
#include "game/UI/ButtonEventor.h"
#include "game/UI/PanelSwitchButton.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ScreenAnchor.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// Higher than the match label's order, so the two canvases have a fixed order between them.
constexpr int PROFILE_SORT_ORDER = 20;
constexpr int MATCH_LABEL_SORT_ORDER = 5;
constexpr glm::vec2 CARD_SIZE{1000.0f, 1060.0f};
constexpr size_t FLAG_COLUMNS = 4;
constexpr glm::vec2 FLAG_BUTTON_SIZE{210.0f, 150.0f};
// From one flag button's corner to the next one's. With buttons of 210 by 150 it leaves 20 px
// between them both ways, and four columns end at 40 + 3 * 230 + 210 = 940 on a card 1000 wide.
constexpr glm::vec2 FLAG_BUTTON_PITCH{230.0f, 170.0f};
// Measured down from the card's top to the first row. Three rows end at 500 + 2 * 170 + 150 = 990
// on a card 1060 high, so twelve flags fit; a fourth row would need a taller card.
constexpr float FLAG_GRID_TOP = 500.0f;
constexpr float CARD_INSET = 40.0f;

TextStyle LeftText(float size, glm::vec4 colour) {
    return TextStyle().WithSize(size).WithColour(colour).WithAlignment(engine::TextHorizontalAlign::Left);
}

// Keeps the text size of the card's close and OK buttons the same, so a caller chooses just the
// two colours.
engine::ui::ButtonWidget MakeCardButton(engine::ui::Parent parent, std::string name, const Layout& layout,
                                        std::string label, glm::vec4 colour, glm::vec4 labelColour) {
    return engine::ui::MakeButton(parent, std::move(name), layout, std::move(label),
                                  theme::ButtonLook(colour, theme::TEXT_LARGE, labelColour));
}

// Carries what BuildPlayerProfile has to connect. The panel is the backdrop that fills the screen,
// not the smaller card on it.
struct ProfileCard {
    engine::GameObject& panel;
    engine::InputField& nameField;
    engine::GameObject& okButton;
    engine::GameObject& closeButton;
    std::vector<engine::Button*> flagButtons;
};

ProfileCard BuildProfileCard(engine::Canvas& canvas, const FlagSO& flags) {
    // The dimmed screen catches every press around the card.
    engine::Image& backdrop = engine::ui::MakeImage(canvas, "PlayerProfilePanel", Layout::Fill(), theme::BACKDROP);
    // A child of the backdrop, so deactivating the backdrop hides the card and everything on it.
    engine::Image& card = engine::ui::MakeImage(backdrop, "Card", Layout::Centered(CARD_SIZE), theme::PANEL, "panel");
    engine::ui::MakeText(card, "Title", Layout::At(engine::ui::TOP_CENTRE, {0, -30}, {600, 110}), "PROFILE",
                         TextStyle().WithSize(theme::TEXT_HEADING));
    engine::ui::ButtonWidget close = MakeCardButton(card, "CloseButton",
                                                    Layout::At(engine::ui::TOP_RIGHT, {-20, -20}, {140, 140}), "X",
                                                    theme::PANEL_RAISED, theme::TEXT);

    engine::ui::MakeText(card, "NameLabel", Layout::At(engine::ui::TOP_LEFT, {CARD_INSET, -170}, {400, 60}), "NAME",
                         LeftText(theme::TEXT_SMALL, theme::TEXT_SOFT));
    // The character limit is the name changer's own maximum, so the field and the changer agree on
    // the longest name.
    engine::InputField& field = engine::ui::MakeInputField(
        card, "NameField", Layout::At(engine::ui::TOP_LEFT, {CARD_INSET, -240}, {660, 140}),
        engine::ui::InputFieldStyle()
            .WithSprite("button")
            .WithColour(theme::BACKGROUND)
            .WithText(LeftText(theme::TEXT_BODY, theme::INFO))
            .WithPlaceholder("TAP TO TYPE", theme::TEXT_SOFT)
            .WithCharacterLimit(static_cast<int>(PlayerNameChanger::MAX_NAME_LENGTH)));
    engine::ui::ButtonWidget ok = MakeCardButton(card, "OkButton",
                                                 Layout::At(engine::ui::TOP_RIGHT, {-CARD_INSET, -240}, {240, 140}),
                                                 "OK", theme::POSITIVE, theme::TEXT_ON_ACCENT);

    engine::ui::MakeText(card, "FlagLabel", Layout::At(engine::ui::TOP_LEFT, {CARD_INSET, -420}, {400, 60}), "FLAG",
                         LeftText(theme::TEXT_SMALL, theme::TEXT_SOFT));
    std::vector<engine::Button*> buttons;
    for (size_t i = 0; i < flags.flags.size(); ++i) {
        // Fills the grid row by row: the remainder is the column and the quotient the row. Flag 5
        // lands in column 1 of row 1.
        const glm::vec2 cell{static_cast<float>(i % FLAG_COLUMNS), static_cast<float>(i / FLAG_COLUMNS)};
        // y is negated because the anchor is the card's top and the grid grows downwards. Flag 5
        // is placed at x = 40 + 230 = 270 and y = -(500 + 170) = -670.
        const glm::vec2 at{CARD_INSET + cell.x * FLAG_BUTTON_PITCH.x, -(FLAG_GRID_TOP + cell.y * FLAG_BUTTON_PITCH.y)};
        engine::ui::ButtonWidget button = engine::ui::MakeButton(
            card, fmt::format("Flag_{}", i), Layout::At(engine::ui::TOP_LEFT, at, FLAG_BUTTON_SIZE), "",
            engine::ui::ButtonStyle().WithSprite("button").WithColour(theme::PANEL_RAISED));
        // The inset of 22 leaves a rim of the button visible around the picture.
        FlagImage::Make(button.object, "Flag", Layout::Fill(22)).SetFlag(flags.flags[i]);
        button.object.AddComponent<ButtonEventor>("flag");
        // Pushed in the order of the flags, so a button's position in the list is its flag's
        // index. Skipping a flag in this loop would break that match.
        buttons.push_back(&button.button);
    }

    // OK and close both pass false to switch this panel off; the button in the main menu passes
    // true to switch it on.
    const auto panel = engine::Handle<engine::GameObject>(&backdrop.GetGameObject());
    ok.object.AddComponent<PanelSwitchButton>(panel, false);
    ok.object.AddComponent<ButtonEventor>("profile_ok");
    close.object.AddComponent<PanelSwitchButton>(panel, false);
    close.object.AddComponent<ButtonEventor>("profile_close");
    backdrop.GetGameObject().SetActive(false);
    return {backdrop.GetGameObject(), field, ok.object, close.object, std::move(buttons)};
}

}  // namespace

PlayerProfile BuildPlayerProfile(engine::Scene& scene, engine::ui::Parent mainMenu, const FlagSO& flags) {
    engine::ui::ButtonWidget open = engine::ui::MakeButton(
        mainMenu, "ProfileButton", Layout::At(engine::ui::TOP_LEFT, {40, -60}, {540, 130}), "",
        engine::ui::ButtonStyle().WithSprite("button").WithColour(theme::PANEL));
    FlagImage& flag = FlagImage::Make(open.object, "Flag", Layout::At(engine::ui::MIDDLE_LEFT, {22, 0}, {110, 74}));
    // Starts with the default name. The text shrinks to fit because a name can be wider than the
    // 370 px it has here.
    engine::Text& name = engine::ui::MakeText(
        open.object, "Name", Layout::At(engine::ui::MIDDLE_LEFT, {156, 0}, {370, 110}),
        PlayerNameChanger::DEFAULT_PLAYER_NAME, LeftText(theme::TEXT_SMALL, theme::INFO).ShrinkingToFit());

    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "PlayerProfileCanvas", PROFILE_SORT_ORDER);
    ProfileCard card = BuildProfileCard(canvas, flags);
    // Added only now, because the panel it opens did not exist when the button was made.
    open.object.AddComponent<PanelSwitchButton>(engine::Handle<engine::GameObject>(&card.panel), true);
    open.object.AddComponent<ButtonEventor>("profile");

    std::vector<engine::Handle<engine::Button>> buttons;
    // Copies the pointers into handles for the flag picker, since the list itself is moved into
    // the result at the end.
    for (engine::Button* button : card.flagButtons) buttons.emplace_back(button);
    // Stands outside the panel, so its components stay active while the panel is hidden.
    engine::GameObject& logic = scene.CreateObject("PlayerProfile");
    auto& picker = logic.AddComponent<FlagChangeHandler>(engine::Handle<engine::GameObject>(&card.panel),
                                                         engine::Handle<FlagImage>(&flag), std::move(buttons));
    auto& nameChanger = logic.AddComponent<PlayerNameChanger>(engine::Handle<engine::InputField>(&card.nameField),
                                                              engine::Handle<engine::Text>(&name));
    // Filled by position, so the order must follow the members of PlayerProfile.
    return {open.object,
            name,
            flag,
            canvas,
            card.panel,
            card.nameField,
            card.okButton,
            card.closeButton,
            std::move(card.flagButtons),
            picker,
            nameChanger};
}

PlayerMatchLabel BuildPlayerMatchLabel(engine::Scene& scene, engine::Handle<engine::GameObject> player) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "PlayerLabelCanvas", MATCH_LABEL_SORT_ORDER);
    engine::Image& label = engine::ui::MakeImage(canvas, "PlayerLabel", Layout::Centered({420, 84}), theme::BACKDROP,
                                                 "pill");
    // The label floats over the playing field, so presses on it have to pass through to what lies
    // beneath.
    label.SetRaycastTarget(false);
    FlagImage& flag = FlagImage::Make(label, "Flag", Layout::At(engine::ui::MIDDLE_LEFT, {22, 0}, {84, 56}));
    // The flag ends at 22 + 84 = 106, so the name starts 18 px after it and ends at 404, inside
    // the label's 420.
    engine::Text& name = engine::ui::MakeText(label, "Name", Layout::At(engine::ui::MIDDLE_LEFT, {124, 0}, {280, 84}),
                                              PlayerNameChanger::DEFAULT_PLAYER_NAME,
                                              LeftText(theme::TEXT_CAPTION, theme::INFO).ShrinkingToFit());
    // Ties the label to the player with an offset in world space, so the centred layout above is
    // just its starting place.
    label.GetGameObject().AddComponent<engine::ScreenAnchor>(player, PlayerIngameNameFlagShower::LABEL_WORLD_OFFSET);
    // A separate object, although it has the label's name: it stays active when the label is
    // hidden and so can show it again.
    auto& shower = scene.CreateObject("PlayerLabel")
                       .AddComponent<PlayerIngameNameFlagShower>(
                           engine::Handle<engine::GameObject>(&label.GetGameObject()),
                           engine::Handle<engine::Text>(&name), engine::Handle<FlagImage>(&flag));
    return {label.GetGameObject(), name, flag, shower};
}

}  // namespace game

/*
 * Assembles what follows a finished board: widgets, then the steps that drive them, then the two
 * runners that hold the steps in order, and last the buttons' components. The order follows the
 * dependencies, since steps take handles to widgets and the buttons' components take handles to
 * steps. The ticket data ties the parts together: the multiplier's handler receives it, and both
 * transfer steps read the amount through one shared callback. The runners are cross-linked, so
 * starting one resets the other.
 */
#include "game/Scenes/LevelEndScreens.h"

#include "game/CommandSystem/CommandExecutioner.h"
#include "game/LeagueSystem/UI/RankingViews.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/SharedTypes/CurrencyDataSO.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Theme.h"
#include "game/UI/BonusEndUIManager.h"
#include "game/UI/ButtonEventor.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/LevelEndCommands/BonusPanelEnabler.h"
#include "game/UI/LevelEndCommands/CommandExecutionerStateMapper.h"
#include "game/UI/LevelEndCommands/ContinueEnabler.h"
#include "game/UI/LevelEndCommands/LosePanelEnabler.h"
#include "game/UI/LevelEndCommands/NextWorldUIEnabler.h"
#include "game/UI/LevelEndCommands/RankingPanelAnimationTrigger.h"
#include "game/UI/LevelEndCommands/RankingPanelEnabler.h"
#include "game/UI/LevelEndCommands/TicketMultiplierAnimationTrigger.h"
#include "game/UI/LevelEndNoThanksButton.h"
#include "game/UI/LostButton.h"
#include "game/UI/NextWorldUIManager.h"
#include "game/UI/ObjectActivator.h"
#include "game/UI/RematchButton.h"
#include "game/UI/RewardedClaimButton.h"
#include "game/UI/TicketMultiplierHandler.h"
#include "game/UI/UiScenePanels.h"
#include "game/Wallet/TicketTransferToWallet.h"
#include "game/Wallet/UI/WalletLabel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

// The sequences start soon after the result shows.
constexpr float SEQUENCE_START_DELAY = 0.5f;

// The bottom rows of the level end: the world bar, then the buttons.
constexpr float SIDE_MARGIN = 40.0f;
// The left and right buttons share a row: 600 + 360 plus two margins of 40 take 1040 units, so a
// narrower parent would make them overlap.
constexpr float WIDE_BUTTON_WIDTH = 600.0f;
constexpr float NARROW_BUTTON_WIDTH = 360.0f;
constexpr float CENTRE_BUTTON_WIDTH = 640.0f;
// Derived from the buttons' position and height, so the world bar stays 30 units above them when
// either changes.
constexpr float INFO_ROW_BOTTOM = LEVEL_END_BUTTON_BOTTOM + LEVEL_END_BUTTON_HEIGHT + 30.0f;
constexpr glm::vec2 WORLD_BAR_SIZE{1000.0f, 130.0f};

// The multiplier's dial: a card where the place panel stands, the dial's centre near its foot.
constexpr glm::vec2 MULTIPLIER_CARD_SIZE{1000.0f, 350.0f};
// With a height of 350, the card's foot lies 650 units below the top of the screen.
constexpr float MULTIPLIER_CARD_TOP = 300.0f;
constexpr float DIAL_CENTRE_HEIGHT = 20.0f;  // above the card's foot
// Bounded by the card: the centre at 20 plus a radius of 320 reaches 340 of its 350 units of
// height. A larger dial would stick out at the top.
constexpr float DIAL_RADIUS = 320.0f;
constexpr float DIAL_HUB_RADIUS = 170.0f;
// Puts the labels in the visible ring between the hub at 170 and the rim at 320. The middle one,
// 56 high, covers 242 to 298.
constexpr float DIAL_LABEL_RADIUS = 270.0f;
constexpr glm::vec2 DIAL_LABEL_SIZE{80.0f, 56.0f};
constexpr float ARROW_WIDTH = 22.0f;

// The multiplier's sectors, from the left (+42 degrees, counter-clockwise of straight up) to the
// right; the arrow's table decides which one pays.
struct DialSector {
    // The right-hand edge, because angles grow to the left. It must be smaller than the other
    // edge, as the slice's fill is computed from their difference.
    float from;  // degrees, counter-clockwise of straight up
    float to;
    int multiplier;
    glm::vec4 colour;
    glm::vec4 labelColour;
};
// Neighbours share an edge, so the picture has no gaps: each entry's first angle is the second
// angle of the entry after it. Together they span 84 degrees, mirrored about straight up. Changing
// an edge or a multiplier here alters the drawing and its labels, so the arrow's table has to be
// kept in step.
constexpr std::array<DialSector, 7> DIAL_SECTORS{{
    {31.0f, 42.0f, 2, theme::PANEL_RAISED, theme::TEXT},
    {18.5f, 31.0f, 3, theme::INFO, theme::TEXT_ON_ACCENT},
    {6.0f, 18.5f, 4, theme::POSITIVE, theme::TEXT_ON_ACCENT},
    {-6.0f, 6.0f, 5, theme::ACCENT, theme::TEXT_ON_ACCENT},
    {-18.5f, -6.0f, 4, theme::POSITIVE, theme::TEXT_ON_ACCENT},
    {-31.0f, -18.5f, 3, theme::INFO, theme::TEXT_ON_ACCENT},
    {-42.0f, -31.0f, 2, theme::PANEL_RAISED, theme::TEXT},
}};

// Wraps the engine's function of the same name with the theme's look. Mind the order: the label's
// colour comes before its size here, but after it in ButtonLook.
engine::ui::ButtonWidget MakeButton(engine::ui::Parent parent, const char* name, const Layout& layout,
                                    std::string label, glm::vec4 colour, glm::vec4 labelColour, float labelSize) {
    return engine::ui::MakeButton(parent, name, layout, std::move(label),
                                  theme::ButtonLook(colour, labelSize, labelColour));
}

// Shared by rematch and claim, which stand in the same place on different panels; the right-hand
// layout serves lost and no thanks likewise.
Layout LeftButton() {
    return Layout::At(engine::ui::BOTTOM_LEFT, {SIDE_MARGIN, LEVEL_END_BUTTON_BOTTOM},
                      {WIDE_BUTTON_WIDTH, LEVEL_END_BUTTON_HEIGHT});
}
Layout RightButton() {
    return Layout::At(engine::ui::BOTTOM_RIGHT, {-SIDE_MARGIN, LEVEL_END_BUTTON_BOTTOM},
                      {NARROW_BUTTON_WIDTH, LEVEL_END_BUTTON_HEIGHT});
}

// A rewarded button's label: what it does, and that it takes an advertisement.
std::string AdLabel(const char* action) { return fmt::format("{}\nWATCH AN AD", action); }

// An image whose pivot (and so its turn) is the dial's centre, `size` about it.
engine::Image& MakeDialPart(engine::ui::Parent dial, std::string name, glm::vec2 size, glm::vec2 pivot,
                            glm::vec4 colour, std::string sprite) {
    // The pivot is given as a fraction of the part's size. Slices and the pin use the middle,
    // while the arrow uses {0.5, 0}, which holds its foot at the centre and lets its tip swing.
    Layout layout;
    layout.sizeDelta = size;
    layout.pivot = pivot;
    engine::Image& image = engine::ui::MakeImage(dial, std::move(name), layout, colour, std::move(sprite));
    // The dial is decoration, so its parts stay out of pointer hits.
    image.SetRaycastTarget(false);
    return image;
}

// A slice of a disc from `from` to `to` degrees: a radial fill runs clockwise from twelve o'clock,
// so the slice is turned counter-clockwise by its left edge.
void MakeSlice(engine::ui::Parent dial, std::string name, float radius, float from, float to, glm::vec4 colour) {
    engine::Image& slice = MakeDialPart(dial, std::move(name), glm::vec2(2.0f * radius), glm::vec2(0.5f), colour,
                                        "circle");
    slice.SetType(engine::ImageType::Filled);
    slice.SetFillMethod(engine::FillMethod::Radial);
    // For the sector from 18.5 to 31 degrees the fill is 12.5 / 360, about 0.035 of the disc.
    // Turned by 31 degrees, it starts at the left edge and runs clockwise down to 18.5.
    slice.SetFillAmount((to - from) / 360.0f);
    slice.GetRectTransform()->SetLocalRotationDegrees(to);
}

// What the rest of the build needs from the multiplier. The references point at objects owned by
// the scene, so the struct itself can be dropped once the steps and buttons are wired.
struct MultiplierParts {
    engine::GameObject& panel;    // the card and the buttons
    engine::GameObject& buttons;  // claim and no thanks, which the continue button replaces
    TicketMultiplierHandler& handler;
    engine::ui::ButtonWidget claim;
    engine::ui::ButtonWidget noThanks;
};

// Builds the card with its dial first, then the two buttons in a panel of their own. The buttons
// get no behaviour here, because the step they answer doesn't exist yet.
MultiplierParts BuildMultiplier(engine::ui::Parent levelEnd, LevelEndTicketDataManager& tickets) {
    engine::RectTransform& panel = engine::ui::MakePanel(levelEnd, level_end::MULTIPLIER_PANEL, Layout::Fill());
    engine::Image& card = engine::ui::MakeImage(
        panel, "MultiplierCard", Layout::At(engine::ui::TOP_CENTRE, {0, -MULTIPLIER_CARD_TOP}, MULTIPLIER_CARD_SIZE),
        theme::PANEL, "panel");
    card.SetRaycastTarget(false);
    engine::ui::MakeText(card, "Caption", Layout::At(engine::ui::TOP_LEFT, {40, -30}, {220, 200}),
                         "MULTIPLY\nYOUR\nTICKETS",
                         TextStyle()
                             .WithSize(theme::TEXT_SMALL)
                             .WithColour(theme::TEXT_SOFT)
                             .WithAlignment(engine::TextHorizontalAlign::Left, engine::TextVerticalAlign::Top));

    const glm::vec2 dialSize(2.0f * DIAL_RADIUS);
    // The offset is that of the dial's lower edge: 20 - 320 = -300, so the square of 640 hangs 300
    // units below the card's foot and its centre lands 20 above it.
    engine::RectTransform& dial = engine::ui::MakePanel(
        card, "Dial", Layout::At(engine::ui::BOTTOM_CENTRE, {0, DIAL_CENTRE_HEIGHT - DIAL_RADIUS}, dialSize));
    // Children are drawn in the order they are made, so the sequence from here on is the stacking:
    // slices, hub, labels, arrow, pin. Sectors are named by their angle because multipliers
    // repeat; 2, 3 and 4 occur twice.
    for (const DialSector& sector : DIAL_SECTORS)
        MakeSlice(dial, fmt::format("Sector_{}", sector.from), DIAL_RADIUS, sector.from, sector.to, sector.colour);
    // The upper half of the hub covers the slices' inner parts; the lower half would fall off the card.
    MakeSlice(dial, "Hub", DIAL_HUB_RADIUS, -90.0f, 90.0f, theme::PANEL_RAISED);
    for (const DialSector& sector : DIAL_SECTORS) {
        // Labels sit on the bisector of their sector. For 31 to 42 degrees that is 36.5, giving
        // about (-161, 217). The sine is negated because positive angles lie to the left, where x
        // is negative.
        const float middle = glm::radians(0.5f * (sector.from + sector.to));
        const glm::vec2 at = DIAL_LABEL_RADIUS * glm::vec2(-std::sin(middle), std::cos(middle));
        engine::ui::MakeText(dial, fmt::format("Label_{}", sector.from), Layout::Centered(DIAL_LABEL_SIZE, at),
                             fmt::format("x{}", sector.multiplier),
                             TextStyle().WithSize(theme::TEXT_CAPTION).WithColour(sector.labelColour));
    }
    // Ten units longer than the dial's radius, so the tip passes the rim. Pointing straight up it
    // ends at 20 + 330 = 350, exactly the card's top edge.
    engine::Image& arrow = MakeDialPart(dial, "Arrow", {ARROW_WIDTH, DIAL_RADIUS + 10.0f}, {0.5f, 0.0f}, theme::TEXT,
                                        "pill");
    MakeDialPart(dial, "Pin", glm::vec2(56.0f), glm::vec2(0.5f), theme::ACCENT, "circle");
    // The handler gets the arrow's object, whose pivot at the dial's centre makes a plain rotation
    // sweep it across the sectors.
    auto& handler = card.GetGameObject().AddComponent<TicketMultiplierHandler>(
        engine::MakeHandle(tickets), engine::MakeHandle(arrow.GetGameObject()));

    // A separate parent under the panel rather than under the card, so both buttons can be hidden
    // with one object while the card and its dial stay in view.
    engine::RectTransform& buttons = engine::ui::MakePanel(panel, "RewardButtons", Layout::Fill());
    engine::ui::ButtonWidget claim = MakeButton(buttons, level_end::CLAIM_BUTTON, LeftButton(), AdLabel("CLAIM"),
                                                theme::POSITIVE, theme::TEXT_ON_ACCENT, theme::TEXT_BODY);
    engine::ui::ButtonWidget noThanks = MakeButton(buttons, level_end::NO_THANKS_BUTTON, RightButton(), "NO THANKS",
                                                   theme::PANEL_RAISED, theme::TEXT, theme::TEXT_SMALL);
    return {panel.GetGameObject(), buttons.GetGameObject(), handler, claim, noThanks};
}

// The bar's object and its manager are returned separately because the step that presents the bar
// takes a handle to each.
struct WorldBarParts {
    engine::GameObject& bar;
    NextWorldUIManager& manager;
};

// Builds the bar in its resting state: hidden, with an empty track and without the unlocked note.
// Later changes go through the manager and the step that receive the handles.
WorldBarParts BuildWorldBar(engine::ui::Parent levelEnd) {
    engine::Image& card = engine::ui::MakeImage(
        levelEnd, level_end::WORLD_BAR, Layout::At(engine::ui::BOTTOM_CENTRE, {0.0f, INFO_ROW_BOTTOM}, WORLD_BAR_SIZE),
        theme::PANEL, "panel");
    card.SetRaycastTarget(false);
    engine::ui::MakeText(card, "Title", Layout::Row(1, -8, 56, 28), "NEXT WORLD",
                         TextStyle()
                             .WithSize(theme::TEXT_SMALL)
                             .WithColour(theme::TEXT_SOFT)
                             .WithAlignment(engine::TextHorizontalAlign::Left));
    engine::Image& track = engine::ui::MakeImage(card, "Track", Layout::Row(0, 20, 44, 28), theme::PANEL_RAISED,
                                                 "pill");
    track.SetRaycastTarget(false);
    engine::Image& fill = engine::ui::MakeImage(track, "Fill", Layout::Fill(), theme::ACCENT, "pill");
    fill.SetRaycastTarget(false);
    // A filled image shows a fraction of itself, so progress is set by the fill amount and the
    // rectangle keeps the size of the track. It starts at 0 to show no progress before a value
    // arrives.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    // Uses the same row as the title. The two don't collide because the title is aligned left and
    // this text right.
    engine::Text& unlocked = engine::ui::MakeText(card, "Unlocked", Layout::Row(1, -8, 56, 28), "UNLOCKED!",
                                                  TextStyle()
                                                      .WithSize(theme::TEXT_SMALL)
                                                      .WithColour(theme::ACCENT)
                                                      .WithAlignment(engine::TextHorizontalAlign::Right));
    unlocked.GetGameObject().SetActive(false);
    auto& manager = card.GetGameObject().AddComponent<NextWorldUIManager>(engine::MakeHandle(fill),
                                                                          engine::MakeHandle(unlocked.GetGameObject()));
    // Hidden last, after its children and manager are in place. The step for the next world gets
    // the handle to this object.
    card.GetGameObject().SetActive(false);
    return {card.GetGameObject(), manager};
}

// Gives a step its own child object and forwards the remaining arguments to the step's
// constructor. The returned reference is what the runner's list and the buttons are wired with, so
// the child must outlive neither being used: it belongs to the sequence's object.
template <class Step, class... Args>
Step& MakeStep(engine::GameObject& sequence, const char* name, Args&&... args) {
    return sequence.CreateChild(name).AddComponent<Step>(std::forward<Args>(args)...);
}

}  // namespace

void BuildLevelEndScreens(engine::Scene& scene, const UiScenePanels& panels, const RankingPanel& ranking,
                          const CurrencyDataSO& tickets) {
    engine::GameObject& levelEnd = panels.levelEnd.GetGameObject();
    engine::GameObject& continueButton = panels.continueButton.GetGameObject();
    LevelEndTicketDataManager& ticketData = panels.ticketData;
    // Reads the amount when called, not when the screens are built, so a multiplied total is seen.
    // If the ticket data is already gone, the handle is empty and the amount is 0.
    auto ticketAmount = [data = engine::MakeHandle(ticketData)] { return data ? data->TicketAmount() : 0; };

    // The buttons' widgets; their components follow the steps they complete.
    engine::ui::ButtonWidget rematch = MakeButton(panels.placePanelObject, level_end::REMATCH_BUTTON, LeftButton(),
                                                  AdLabel("REMATCH"), theme::ACCENT, theme::TEXT_ON_ACCENT,
                                                  theme::TEXT_BODY);
    engine::ui::ButtonWidget lost = MakeButton(panels.placePanelObject, level_end::LOST_BUTTON, RightButton(), "NEXT",
                                               theme::PANEL_RAISED, theme::TEXT, theme::TEXT_BODY);
    // The bonus panel has a single answer, so its button is centred and wider than the pair on the
    // place panel.
    engine::ui::ButtonWidget collect = MakeButton(panels.bonusPanelObject, level_end::COLLECT_BUTTON,
                                                  Layout::At(engine::ui::BOTTOM_CENTRE, {0, LEVEL_END_BUTTON_BOTTOM},
                                                             {CENTRE_BUTTON_WIDTH, LEVEL_END_BUTTON_HEIGHT}),
                                                  "COLLECT", theme::POSITIVE, theme::TEXT_ON_ACCENT, theme::TEXT_LARGE);
    // Built before the steps, since four of the normal sequence's steps take handles to parts of
    // the multiplier or the world bar.
    MultiplierParts multiplier = BuildMultiplier(levelEnd, ticketData);
    const WorldBarParts worldBar = BuildWorldBar(levelEnd);
    // Where the main menu has it, right of the result.
    MakeWalletLabel(levelEnd, Layout::At(engine::ui::TOP_RIGHT, {-SIDE_MARGIN, -60.0f}, WALLET_LABEL_SIZE));

    // The normal sequence. Claim and no thanks answer the ranking panel's step, so the transfer
    // after it pays the tickets as the multiplier left them.
    engine::GameObject& normal = scene.CreateObject(level_end::LEVEL_END_SEQUENCE);
    // Holds the place panel. Its completion is used twice below: the lost button gets a handle to
    // this step, and the leaderboard appears when it completes.
    auto& losePanel = MakeStep<LosePanelEnabler>(normal, "LosePanelEnabler",
                                                 engine::MakeHandle(panels.placePanelObject));
    auto& rankingAnimation = MakeStep<RankingPanelAnimationTrigger>(normal, "RankingPanelAnimationTrigger");
    auto& arrow = MakeStep<TicketMultiplierAnimationTrigger>(normal, "TicketMultiplierAnimationTrigger",
                                                             engine::MakeHandle(multiplier.handler));
    // Despite its name, this step is given the multiplier's panel; the league's leaderboard is
    // switched separately by the activator below.
    auto& rankingPanel = MakeStep<RankingPanelEnabler>(normal, "RankingPanelEnabler",
                                                       engine::MakeHandle(multiplier.panel));
    // Writes to the ranking panel's ticket text, while the bonus sequence's transfer uses the
    // bonus amount text. Both draw on the same callback for the amount.
    auto& transfer = MakeStep<TicketTransferToWallet>(normal, "TicketTransferToWallet",
                                                      std::vector<engine::Handle<engine::GameObject>>{}, ticketAmount,
                                                      tickets, engine::MakeHandle(ranking.ticketText));
    auto& nextWorld = MakeStep<NextWorldUIEnabler>(normal, "NextWorldUIEnabler", engine::MakeHandle(worldBar.bar),
                                                   engine::MakeHandle(worldBar.manager));
    // Takes the continue button and the object it replaces: here the parent of claim and no
    // thanks, in the bonus sequence the collect button. The continue button itself is shared by
    // both sequences.
    auto& continueStep = MakeStep<ContinueEnabler>(normal, "ContinueEnabler", engine::MakeHandle(continueButton),
                                                   engine::MakeHandle(multiplier.buttons));

    // The shorter sequence has steps of its own even where the types match, because the transfer
    // and the continue step point at different widgets.
    engine::GameObject& bonus = scene.CreateObject(level_end::BONUS_PANEL_SEQUENCE);
    auto& bonusPanel = MakeStep<BonusPanelEnabler>(bonus, "BonusPanelEnabler", engine::MakeHandle(panels.bonusEnd));
    auto& bonusTransfer = MakeStep<TicketTransferToWallet>(
        bonus, "TicketTransferToWallet", std::vector<engine::Handle<engine::GameObject>>{}, ticketAmount, tickets,
        engine::MakeHandle(panels.bonusAmountText));
    auto& bonusContinue = MakeStep<ContinueEnabler>(bonus, "ContinueEnabler", engine::MakeHandle(continueButton),
                                                    engine::MakeHandle(collect.button.GetGameObject()));

    // Both runners on one object, so that each one's start callbacks, which clear the other's
    // screens, go with both.
    engine::GameObject& sequences = scene.CreateObject("LevelEndSequences");
    // The list sets the order of the steps; the order in which they were created above doesn't. A
    // new step has to be added here as well as built, and the transfer has to stay behind the
    // ranking panel's step.
    auto& normalRunner = sequences.AddComponent<CommandExecutioner>(
        std::vector<CommandStep*>{&losePanel, &rankingAnimation, &arrow, &rankingPanel, &transfer, &nextWorld,
                                  &continueStep},
        SEQUENCE_START_DELAY);
    auto& bonusRunner = sequences.AddComponent<CommandExecutioner>(
        std::vector<CommandStep*>{&bonusPanel, &bonusTransfer, &bonusContinue}, SEQUENCE_START_DELAY);
    // Linked both ways once both runners exist. Starting the normal sequence resets the bonus one
    // and the reverse, so a bonus board after a normal one doesn't begin with the other's steps
    // still showing.
    normalRunner.OnStartExecution.Add(engine::Delegate<void()>::Bind<&CommandExecutioner::Reset>(bonusRunner));
    bonusRunner.OnStartExecution.Add(engine::Delegate<void()>::Bind<&CommandExecutioner::Reset>(normalRunner));
    // The leaderboard comes in once the place panel is answered (at once after a win): it is
    // drawn by the ranking steps that follow, and the two would not fit together.
    auto& leaderboard = sequences.AddComponent<ObjectActivator>(engine::MakeHandle(ranking.panel));
    // Hidden again at the start of either sequence, and shown by one event alone, so it stays away
    // during a bonus level end and while the place panel waits for an answer.
    leaderboard.HideOn(normalRunner.OnStartExecution);
    leaderboard.ShowOn(losePanel.OnCompleted);
    leaderboard.HideOn(bonusRunner.OnStartExecution);
    // Placed last on this object because it needs handles to both finished runners; it is the
    // component that starts them.
    sequences.AddComponent<CommandExecutionerStateMapper>(engine::MakeHandle(normalRunner),
                                                          engine::MakeHandle(bonusRunner));

    // The buttons, each tagged for analytics.
    rematch.object.AddComponent<RematchButton>();
    rematch.object.AddComponent<ButtonEventor>("rematch");
    lost.object.AddComponent<LostButton>(engine::Handle<CommandStep>(&losePanel));
    lost.object.AddComponent<ButtonEventor>("lost");
    // The same component as the lost button, bound to the bonus panel's step instead: collecting
    // answers that step just as the other answers the place panel's.
    collect.object.AddComponent<LostButton>(engine::Handle<CommandStep>(&bonusPanel));
    // Claim and no thanks share one step, so either answer lets the sequence go on. Claim also
    // gets the no-thanks button, and no thanks gets both, so that each component can reach the
    // rival choice.
    multiplier.claim.object.AddComponent<RewardedClaimButton>(engine::MakeHandle(multiplier.handler),
                                                              engine::Handle<CommandStep>(&rankingPanel),
                                                              engine::MakeHandle(multiplier.noThanks.button));
    multiplier.claim.object.AddComponent<ButtonEventor>("claim");
    multiplier.noThanks.object.AddComponent<LevelEndNoThanksButton>(engine::Handle<CommandStep>(&rankingPanel),
                                                                    engine::MakeHandle(multiplier.noThanks.button),
                                                                    engine::MakeHandle(multiplier.claim.button));
    multiplier.noThanks.object.AddComponent<ButtonEventor>("no_thanks");
}

}  // namespace game

/*
 * Builds the user interface in code: one canvas with a main menu, an in-game and a level-end
 * panel, and the managers that drive them. Each panel builder creates its widgets, attaches their
 * components and returns a struct of references to what is needed later. BuildUiScene calls the
 * builders first, because the managers are constructed with handles to those widgets, and then
 * gathers everything into one UiScenePanels. The objects belong to the scene and the structs only
 * refer to them. Sizes and offsets are worked out by hand from the constants, so a changed height
 * can make neighbours overlap.
 */
#include "game/UI/UiScenePanels.h"

#include "game/Score/LevelEndTicketDataManager.h"
#include "game/Theme/ButtonLook.h"
#include "game/Theme/Theme.h"
#include "game/UI/BonusEndUIManager.h"
#include "game/UI/ButtonEventor.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/CurrentLevelIndexWriter.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/IngameGameStateUI.h"
#include "game/UI/LosePanelHorizontalObject.h"
#include "game/UI/LosePanelUIManager.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/PlayerScoreFeedbackUIManager.h"
#include "game/UI/ScoreUIGrid.h"
#include "game/UI/ScoreUIHorizontalGrid.h"
#include "game/UI/ScoreUIManager.h"
#include "game/UI/ScoreUIVerticalGrid.h"
#include "game/UI/TapToPlayButton.h"
#include "game/UI/WinParticle.h"

#include "engine/render/ParticleBurst.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

constexpr float INGAME_PANEL_DEACTIVATION_DELAY = 0.5f;
constexpr float PANEL_WIDTH = 1000.0f;
// The number of cells built in each score row, and so the number of results a row has room to
// light.
constexpr size_t SCORE_CELLS = 5;
constexpr float SCORE_ROW_HEIGHT = 110.0f;
constexpr float SCORE_ROW_GAP = 12.0f;
constexpr float SCORE_CELL_SIZE = 76.0f;
constexpr float PLACE_ROW_HEIGHT = 110.0f;
constexpr float PLACE_ROW_GAP = 10.0f;
const std::vector<std::string> FEEDBACK_TEXTS{"GREAT!", "NICE SHOT!", "AWESOME!", "SUPER!", "WELL DONE!"};

// The large button near the bottom of a panel.
engine::ui::ButtonWidget MakeMainButton(engine::ui::Parent panel, std::string name, std::string label, glm::vec4 colour,
                                        float labelSize, float bottom) {
    return engine::ui::MakeButton(panel, std::move(name),
                                  Layout::At(engine::ui::BOTTOM_CENTRE, {0, bottom}, {640, 200}), std::move(label),
                                  theme::ButtonLook(colour, labelSize, theme::TEXT_ON_ACCENT));
}

// A drawn card that never catches the pointer.
engine::Image& MakeCard(engine::ui::Parent parent, std::string name, const Layout& layout, glm::vec4 colour,
                        std::string sprite = "panel") {
    engine::Image& card = engine::ui::MakeImage(parent, std::move(name), layout, colour, std::move(sprite));
    // The in-game panel is swiped through, so a card that caught the pointer there would swallow
    // part of a throw.
    card.SetRaycastTarget(false);
    return card;
}

// Filled by position at the calls, so the order of the fields matters: {30, 0.7f, 2.5f, 0.08f} is
// 30 particles living 0.7 s at speed 2.5 and size 0.08. The last three are all floats, and
// swapping them would still compile.
struct BurstLook {
    int count;
    float lifetimeSeconds;
    float speed;
    float size;
};

// Gold bursts of the scores and the win.
engine::ParticleBurst& MakeBurst(engine::Scene& scene, std::string name, const BurstLook& look) {
    engine::ParticleBurstSettings settings;
    settings.count = look.count;
    settings.lifetimeSeconds = look.lifetimeSeconds;
    settings.speed = look.speed;
    settings.color = theme::ACCENT;
    settings.size = look.size;
    // The burst gets an object of its own in the scene rather than a place on the canvas, so
    // hiding a panel does not hide it.
    return scene.CreateObject(std::move(name)).AddComponent<engine::ParticleBurst>(settings);
}

TextStyle Aligned(float size, glm::vec4 colour, engine::TextHorizontalAlign align) {
    return TextStyle().WithSize(size).WithColour(colour).WithAlignment(align);
}

// References into the scene, valid as long as the objects they name; a copy of the struct refers
// to the same widgets.
struct MainMenuParts {
    MainMenuGameStateUI& panel;
    TapToPlayButton& playButton;
    engine::Text& boardText;
    engine::RectTransform& leagueArea;
};

MainMenuParts BuildMainMenuPanel(engine::Canvas& canvas) {
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "MainMenuPanel", Layout::Fill());
    auto& stateUi = panel.GetGameObject().AddComponent<MainMenuGameStateUI>();
    // Created empty: the text is left to the CurrentLevelIndexWriter on the same object, which is
    // given a handle to it.
    engine::Text& board = engine::ui::MakeText(panel, "BoardLabel", Layout::Row(1, -300, 160), "",
                                               TextStyle().WithSize(theme::TEXT_HEADING));
    board.GetGameObject().AddComponent<CurrentLevelIndexWriter>(engine::Handle<engine::Text>(&board));
    // Only an empty area is made here; it is handed out through the parts for its content to be
    // placed in.
    engine::RectTransform& league = engine::ui::MakePanel(
        panel, "LeagueArea", Layout::At(engine::ui::TOP_CENTRE, {0, -470}, {PANEL_WIDTH, 920}));
    engine::ui::ButtonWidget play = MakeMainButton(panel, "PlayButton", "PLAY", theme::ACCENT, theme::TEXT_HEADING,
                                                   320);
    // The button's object carries two components side by side, ButtonEventor with the name "play"
    // and TapToPlayButton with the change of state.
    play.object.AddComponent<ButtonEventor>("play");
    return {stateUi, play.object.AddComponent<TapToPlayButton>(), board, league};
}

// One score row: the competitor's colour, a cell per ball and the total.
ScoreUIHorizontalGrid& BuildScoreRow(engine::ui::Parent board, std::string name, float top, glm::vec4 colour) {
    // Offsets grow upwards, so the distance from the board's top is negated to move the row down.
    engine::Image& row = MakeCard(board, std::move(name), Layout::Row(1, -top, SCORE_ROW_HEIGHT), theme::PANEL);
    MakeCard(row, "Colour", Layout::At(engine::ui::MIDDLE_LEFT, {18, 0}, {20, 80}), colour, "pill");
    // The name box ends at 52 + 190 = 242, just short of the first cell at 250, so a long name has
    // to shrink rather than run under the cells.
    engine::Text& competitor = engine::ui::MakeText(
        row, "Name", Layout::At(engine::ui::MIDDLE_LEFT, {52, 0}, {190, 90}), "",
        Aligned(theme::TEXT_CAPTION, theme::TEXT, engine::TextHorizontalAlign::Left).ShrinkingToFit());
    std::vector<engine::Handle<ScoreUIGrid>> cells;
    for (size_t i = 0; i < SCORE_CELLS; ++i) {
        // Cells are 76 wide with a gap of 22, a step of 98: they start at 250, 348, 446, 544 and
        // 642, and the last one ends at 718.
        const float x = 250.0f + static_cast<float>(i) * (SCORE_CELL_SIZE + 22.0f);
        engine::Image& cell = MakeCard(row, fmt::format("Cell_{}", i),
                                       Layout::At(engine::ui::MIDDLE_LEFT, {x, 0}, {SCORE_CELL_SIZE, SCORE_CELL_SIZE}),
                                       theme::PANEL_RAISED, "circle");
        // The lit circle is a child of the cell and lies over the unlit one, inset by 6 so that a
        // rim of the cell stays visible. The ScoreUIGrid on the cell is given this child's object,
        // not the cell's own.
        engine::Image& lit = MakeCard(cell, "Lit", Layout::Fill(6), colour, "circle");
        cells.push_back(engine::MakeHandle(
            cell.GetGameObject().AddComponent<ScoreUIGrid>(engine::MakeHandle(lit.GetGameObject()))));
    }
    engine::Text& total = engine::ui::MakeText(
        row, "Total", Layout::At(engine::ui::MIDDLE_RIGHT, {-28, 0}, {220, 100}), "0",
        Aligned(theme::TEXT_LARGE, theme::TEXT, engine::TextHorizontalAlign::Right));
    // The colour that paints the pill and the lit circles also goes to the component, so the
    // colour handed on to a competitor matches what the row shows.
    return row.GetGameObject().AddComponent<ScoreUIHorizontalGrid>(std::move(cells), engine::MakeHandle(total), colour,
                                                                   engine::MakeHandle(competitor));
}

// Both layouts of the board: the two objects to show or hide, and the components that take the
// scores.
struct ScoreBoardParts {
    engine::GameObject& multiple;
    engine::GameObject& single;
    ScoreUIVerticalGrid& rows;
    ScoreUIHorizontalGrid& singleRow;
};

// Along the top of the screen, above the board, where no throw passes.
ScoreBoardParts BuildScoreBoard(engine::RectTransform& panel) {
    // Three rows and the two gaps between them: 3 * 110 + 2 * 12 = 354.
    const float boardHeight = 3 * SCORE_ROW_HEIGHT + 2 * SCORE_ROW_GAP;
    engine::RectTransform& multiple = engine::ui::MakePanel(
        panel, "MultiplePlayerScoreUI", Layout::At(engine::ui::TOP_CENTRE, {0, -40}, {PANEL_WIDTH, boardHeight}));
    // The order is a contract with ScoreUIManager and ScoreUIVerticalGrid::PLAYER_ROW: index 0 is
    // the first opponent, 1 the player and 2 the second opponent. Reordering the colours alone
    // would give competitors each other's colours.
    const std::array<glm::vec4, 3> colours{theme::COMPETITOR_FIRST_RIVAL, theme::COMPETITOR_PLAYER,
                                           theme::COMPETITOR_SECOND_RIVAL};
    std::vector<engine::Handle<ScoreUIHorizontalGrid>> rows;
    for (size_t i = 0; i < colours.size(); ++i) {
        // The rows start at 0, 122 and 244, and the last one ends at 354, exactly the panel's
        // height.
        const float top = static_cast<float>(i) * (SCORE_ROW_HEIGHT + SCORE_ROW_GAP);
        rows.push_back(engine::MakeHandle(BuildScoreRow(multiple, fmt::format("ScoreRow_{}", i), top, colours[i])));
    }
    auto& grid = multiple.GetGameObject().AddComponent<ScoreUIVerticalGrid>(std::move(rows));

    // Placed at the same spot as the three-row board, so the two must not be shown together;
    // ScoreUIManager activates one and deactivates the other at each Gameplay entry.
    engine::RectTransform& single = engine::ui::MakePanel(
        panel, "SinglePlayerScoreUI", Layout::At(engine::ui::TOP_CENTRE, {0, -40}, {PANEL_WIDTH, SCORE_ROW_HEIGHT}));
    // This row is not among the vertical grid's rows, which is why ScoreUIManager names, scores
    // and resets it separately.
    ScoreUIHorizontalGrid& singleRow = BuildScoreRow(single, "ScoreRow", 0, theme::COMPETITOR_PLAYER);
    // The three-row board is the one showing until the first Gameplay entry makes the choice.
    single.GetGameObject().SetActive(false);
    return {multiple.GetGameObject(), single.GetGameObject(), grid, singleRow};
}

// Creates the widgets first and then fills the parts with handles to them. The parts are later
// moved into PlayerScoreFeedbackUIManager, which is not attached to this panel.
PlayerScoreFeedbackUIManager::Parts BuildScoreFeedback(engine::Scene& scene, engine::RectTransform& panel) {
    PlayerScoreFeedbackUIManager::Parts parts;
    parts.scoreFeedbackTexts = FEEDBACK_TEXTS;
    engine::Text& feedback = engine::ui::MakeText(panel, "ScoreFeedback",
                                                  Layout::At(engine::ui::TOP_CENTRE, {0, -470}, {900, 130}), "",
                                                  TextStyle().WithSize(theme::TEXT_HEADING).WithColour(theme::ACCENT));
    engine::Text& points = engine::ui::MakeText(panel, "ScorePoints", Layout::Centered({300, 110}), "",
                                                TextStyle().WithSize(theme::TEXT_LARGE));
    // The pill is a card and so lets swipes through; its label is a child and appears and
    // disappears with it.
    engine::Image& strike = MakeCard(panel, "StrikeIndicator",
                                     Layout::At(engine::ui::TOP_CENTRE, {0, -610}, {440, 110}), theme::ACCENT, "pill");
    engine::ui::MakeText(strike, "Label", Layout::Fill(), "STRIKE x2",
                         TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT_ON_ACCENT));
    engine::ParticleBurst& particle = MakeBurst(scene, "ScoreParticle", {30, 0.7f, 2.5f, 0.08f});

    // Each text is handed over twice, as the object that can be shown or hidden and as the text
    // component that can be written.
    parts.scoreFeedbackObject = engine::MakeHandle(feedback.GetGameObject());
    parts.scoreObject = engine::MakeHandle(points.GetGameObject());
    parts.scoreFeedbackText = engine::MakeHandle(feedback);
    parts.scoreText = engine::MakeHandle(points);
    parts.scoreParticle = engine::MakeHandle(particle);
    parts.strikeEffectIndicator = engine::MakeHandle(strike.GetGameObject());
    return parts;
}

struct IngameParts {
    IngameGameStateUI& panel;
    ScoreBoardParts board;
    PlayerScoreFeedbackUIManager::Parts feedback;
};

IngameParts BuildIngamePanel(engine::Scene& scene, engine::Canvas& canvas) {
    // Nothing in it catches the pointer: the player swipes through it.
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "IngamePanel", Layout::Fill());
    // The delay is passed along with the Gameplay state that this panel belongs to.
    auto& stateUi = panel.GetGameObject().AddComponent<IngameGameStateUI>(GameStateType::Gameplay,
                                                                          INGAME_PANEL_DEACTIVATION_DELAY);
    ScoreBoardParts board = BuildScoreBoard(panel);
    PlayerScoreFeedbackUIManager::Parts feedback = BuildScoreFeedback(scene, panel);
    // The tutorial puts its throw hint in it.
    return {stateUi, board, std::move(feedback)};
}

// One row of the place panel: the place, the name, the score and the tickets.
engine::Handle<LosePanelHorizontalObject> BuildPlaceRow(engine::ui::Parent panel, size_t place) {
    // Indexed by the zero-based place, so place must be below 3. The caller runs over
    // LosePanelUIManager::PLACE_COUNT rows, and raising that count needs more names here.
    static constexpr std::array<const char*, 3> PLACES{"1ST", "2ND", "3RD"};
    const float top = static_cast<float>(place) * (PLACE_ROW_HEIGHT + PLACE_ROW_GAP);
    // Object names count from one: place 0 becomes Place_1, at the top, and the next rows lie 120
    // and 240 below it.
    engine::RectTransform& row = engine::ui::MakePanel(panel, fmt::format("Place_{}", place + 1),
                                                       Layout::Row(1, -top, PLACE_ROW_HEIGHT));
    // Built before the background and reaching 6 beyond it on each side, so the frame shows as a
    // border around the row. Its object goes to the row component separately and can be switched
    // without touching the rest.
    engine::Image& frame = MakeCard(row, "PlayerFrame", Layout::Fill(-6), theme::INFO);
    MakeCard(row, "Background", Layout::Fill(), theme::PANEL);
    const auto left = engine::TextHorizontalAlign::Left;
    const auto right = engine::TextHorizontalAlign::Right;
    engine::ui::MakeText(row, "Place", Layout::At(engine::ui::MIDDLE_LEFT, {28, 0}, {140, 100}), PLACES[place],
                         Aligned(theme::TEXT_BODY, theme::ACCENT, left));
    engine::Text& name = engine::ui::MakeText(row, "Name", Layout::At(engine::ui::MIDDLE_LEFT, {190, 0}, {400, 100}),
                                              "", Aligned(theme::TEXT_BODY, theme::TEXT, left).ShrinkingToFit());
    engine::Text& score = engine::ui::MakeText(row, "Score",
                                               Layout::At(engine::ui::MIDDLE_RIGHT, {-250, 0}, {180, 100}), "",
                                               Aligned(theme::TEXT_BODY, theme::TEXT, right));
    engine::Text& tickets = engine::ui::MakeText(row, "Tickets",
                                                 Layout::At(engine::ui::MIDDLE_RIGHT, {-28, 0}, {200, 100}), "",
                                                 Aligned(theme::TEXT_BODY, theme::ACCENT, right));
    // The parts are matched by position. Name, score and tickets are all text handles, so
    // exchanging two of them compiles and shows values in the wrong column.
    auto& object = row.GetGameObject().AddComponent<LosePanelHorizontalObject>(
        LosePanelHorizontalObject::Parts{engine::MakeHandle(frame.GetGameObject()), engine::MakeHandle(name),
                                         engine::MakeHandle(score), engine::MakeHandle(tickets)});
    return engine::MakeHandle(object);
}

// References to the widgets, except for the place rows, which are kept as handles because
// LosePanelUIManager takes that array as it stands.
struct LevelEndParts {
    EndGameGameStateUI& panel;
    ContinueButton& continueButton;
    engine::Text& resultText;
    engine::GameObject& placePanel;
    std::array<engine::Handle<LosePanelHorizontalObject>, LosePanelUIManager::PLACE_COUNT> places;
    engine::GameObject& bonusPanel;
    engine::Text& bonusAmount;
    engine::RectTransform& leagueArea;
    engine::RectTransform& banner;
};

LevelEndParts BuildLevelEndPanel(engine::Canvas& canvas) {
    // The backdrop covers the whole screen and is made with MakeImage directly, so its raycast
    // target is not switched off as a card's is.
    engine::Image& panel = engine::ui::MakeImage(canvas, "LevelEndPanel", Layout::Fill(), theme::BACKDROP);
    // Left of the wallet label that stands at the top right.
    engine::Text& result = engine::ui::MakeText(
        panel, "Result", Layout::At(engine::ui::TOP_LEFT, {60, -40}, {640, 160}), "",
        TextStyle().WithSize(theme::TEXT_HEADING).WithAlignment(engine::TextHorizontalAlign::Left));
    // Fits between its neighbours: the result text ends at 40 + 160 = 200, and the banner runs
    // from 205 to 289, above the places at 305.
    engine::RectTransform& banner = engine::ui::MakePanel(panel, "Banner",
                                                          Layout::At(engine::ui::TOP_CENTRE, {0, -205}, {600, 84}));

    // The place panel and the bonus panel fill the screen, so that the buttons that answer them
    // (at the bottom) show and hide with them.
    const float placeHeight = 3 * PLACE_ROW_HEIGHT + 2 * PLACE_ROW_GAP;
    engine::RectTransform& losePanel = engine::ui::MakePanel(panel, "LosePanel", Layout::Fill());
    engine::RectTransform& places = engine::ui::MakePanel(
        losePanel, "Places", Layout::At(engine::ui::TOP_CENTRE, {0, -305}, {PANEL_WIDTH - 40, placeHeight}));
    std::array<engine::Handle<LosePanelHorizontalObject>, LosePanelUIManager::PLACE_COUNT> rows;
    for (size_t place = 0; place < rows.size(); ++place) rows[place] = BuildPlaceRow(places, place);
    // The rows are complete before their panel is hidden. This panel and the bonus panel both
    // start inactive, so neither result shows until one is activated.
    losePanel.GetGameObject().SetActive(false);

    // A sibling of the place panel rather than a child, so either can be shown while the other
    // stays hidden.
    engine::RectTransform& bonusPanel = engine::ui::MakePanel(panel, "BonusEndPanel", Layout::Fill());
    engine::Image& bonus = MakeCard(bonusPanel, "BonusCard", Layout::At(engine::ui::TOP_CENTRE, {0, -330}, {900, 560}),
                                    theme::PANEL);
    engine::ui::MakeText(bonus, "Title", Layout::Row(1, -40, 120), "BONUS BOARD",
                         TextStyle().WithSize(theme::TEXT_HEADING));
    engine::Text& amount = engine::ui::MakeText(bonus, "Amount", Layout::Row(1, -180, 180), "0",
                                                TextStyle().WithSize(theme::TEXT_TITLE).WithColour(theme::ACCENT));
    engine::ui::MakeText(bonus, "Label", Layout::Row(1, -380, 100), "TICKETS COLLECTED",
                         TextStyle().WithSize(theme::TEXT_BODY).WithColour(theme::TEXT_SOFT));
    bonusPanel.GetGameObject().SetActive(false);

    engine::RectTransform& league = engine::ui::MakePanel(
        panel, "LeagueArea", Layout::At(engine::ui::TOP_CENTRE, {0, -665}, {PANEL_WIDTH, 800}));
    // A child of the level-end panel itself, so hiding the place or the bonus panel leaves this
    // button as it is.
    engine::ui::ButtonWidget next = MakeMainButton(panel, "ContinueButton", "CONTINUE", theme::POSITIVE,
                                                   theme::TEXT_LARGE, LEVEL_END_BUTTON_BOTTOM);
    auto& continueButton = next.object.AddComponent<ContinueButton>();
    next.object.AddComponent<ButtonEventor>("continue");
    auto& stateUi = panel.GetGameObject().AddComponent<EndGameGameStateUI>(GameStateType::LevelEnd,
                                                                           engine::Handle<engine::Text>(&result));
    // Matched to LevelEndParts by position: the place panel comes before the rows and the bonus
    // panel after them, and both are plain object references that could be exchanged unnoticed.
    return {stateUi, continueButton, result, losePanel.GetGameObject(), rows, bonusPanel.GetGameObject(),
            amount,  league,         banner};
}

}  // namespace

// Call it once for a scene: each call creates a new canvas and a new set of managers. The returned
// references are the way to reach the widgets for further wiring.
UiScenePanels BuildUiScene(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "UICanvas");
    const MainMenuParts mainMenu = BuildMainMenuPanel(canvas);
    // Not const like the other two, because its feedback parts are moved out below.
    IngameParts ingame = BuildIngamePanel(scene, canvas);
    const LevelEndParts levelEnd = BuildLevelEndPanel(canvas);

    // Outside the panels, so that they follow the match in every state.
    engine::GameObject& scoreManagers = scene.CreateObject("ScoreBoard");
    // The single-row object comes first and the three-row object second. Both handles have the
    // same type, so swapping them would compile and show the wrong board for the kind of match.
    auto& scoreBoard = scoreManagers.AddComponent<ScoreUIManager>(
        engine::MakeHandle(ingame.board.single), engine::MakeHandle(ingame.board.multiple),
        engine::MakeHandle(ingame.board.rows), engine::MakeHandle(ingame.board.singleRow));
    // This empties ingame.feedback; from here on only ingame's panel and board are read.
    auto& feedback = scoreManagers.AddComponent<PlayerScoreFeedbackUIManager>(std::move(ingame.feedback));

    // The level-end managers share an object outside the panel they fill, so they do not go
    // inactive together with it.
    engine::GameObject& levelEndManagers = scene.CreateObject("LevelEndResults");
    auto& tickets = levelEndManagers.AddComponent<LevelEndTicketDataManager>();
    auto& places = levelEndManagers.AddComponent<LosePanelUIManager>(levelEnd.places);
    auto& bonusEnd = levelEndManagers.AddComponent<BonusEndUIManager>(engine::MakeHandle(levelEnd.bonusPanel),
                                                                      engine::MakeHandle(levelEnd.bonusAmount));
    engine::ParticleBurst& burst = MakeBurst(scene, "WinConfetti", {160, 1.6f, 4.5f, 0.12f});
    // In front of the camera, over the lane.
    burst.GetTransform().SetPosition({0.0f, 2.6f, 2.0f});
    // The burst is placed first and then handed over by handle, so WinParticle needs no knowledge
    // of the position.
    auto& winParticle = levelEndManagers.AddComponent<WinParticle>(engine::MakeHandle(burst));

    // Filled by position, in the order of UiScenePanels' members. Several neighbours share a type,
    // such as the two league areas and the banner at the end, so a new member must be added at the
    // same place in both.
    return UiScenePanels{canvas,
                         mainMenu.panel,
                         ingame.panel,
                         levelEnd.panel,
                         mainMenu.playButton,
                         levelEnd.continueButton,
                         levelEnd.resultText,
                         mainMenu.boardText,
                         scoreBoard,
                         ingame.board.rows,
                         ingame.board.singleRow,
                         ingame.board.multiple,
                         ingame.board.single,
                         feedback,
                         tickets,
                         places,
                         levelEnd.placePanel,
                         bonusEnd,
                         levelEnd.bonusPanel,
                         levelEnd.bonusAmount,
                         winParticle,
                         mainMenu.leagueArea,
                         levelEnd.leagueArea,
                         levelEnd.banner};
}

}  // namespace game

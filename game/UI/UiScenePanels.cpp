#include "game/UI/UiScenePanels.h"

#include "game/UI/BoardLabel.h"
#include "game/UI/ContinueButton.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/IngameGameStateUI.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/TapToPlayButton.h"

#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::ui::Layout;
using engine::ui::TextStyle;

constexpr float INGAME_PANEL_DEACTIVATION_DELAY = 0.5f;

const glm::vec4 PLAY_BUTTON_COLOUR{1.0f, 0.76f, 0.2f, 1.0f};
const glm::vec4 CONTINUE_BUTTON_COLOUR{0.35f, 0.8f, 0.4f, 1.0f};
const glm::vec4 LEVEL_END_BACKDROP{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 HINT_COLOUR{1.0f, 1.0f, 1.0f, 0.85f};

MainMenuGameStateUI& BuildMainMenuPanel(engine::Canvas& canvas, TapToPlayButton*& playButton, engine::Text*& boardText) {
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "MainMenuPanel", Layout::Fill());
    auto& stateUi = panel.GetGameObject().AddComponent<MainMenuGameStateUI>();
    engine::Text& board = engine::ui::MakeText(panel, "BoardLabel", Layout::Row(1, -300, 160), "",
                                               TextStyle().WithSize(110.0f));
    board.GetGameObject().AddComponent<BoardLabel>(engine::Handle<engine::Text>(&board));
    boardText = &board;
    engine::ui::ButtonWidget play =
        engine::ui::MakeButton(panel, "PlayButton", Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}), "PLAY",
                               engine::ui::ButtonStyle().WithColour(PLAY_BUTTON_COLOUR).WithLabel(
                                   TextStyle().WithSize(96.0f).WithColour({0.1f, 0.1f, 0.1f, 1.0f})));
    playButton = &play.object.AddComponent<TapToPlayButton>();
    return stateUi;
}

IngameGameStateUI& BuildIngamePanel(engine::Canvas& canvas) {
    // Nothing in it catches the pointer: the player swipes through it.
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "IngamePanel", Layout::Fill());
    auto& stateUi = panel.GetGameObject().AddComponent<IngameGameStateUI>(GameStateType::Gameplay,
                                                                           INGAME_PANEL_DEACTIVATION_DELAY);
    engine::ui::MakeText(panel, "ThrowHint", Layout::Row(0, 120, 100), "SWIPE UP TO THROW",
                         TextStyle().WithSize(56.0f).WithColour(HINT_COLOUR));
    return stateUi;
}

EndGameGameStateUI& BuildLevelEndPanel(engine::Canvas& canvas, ContinueButton*& continueButton,
                                       engine::Text*& resultText) {
    engine::Image& panel = engine::ui::MakeImage(canvas, "LevelEndPanel", Layout::Fill(), LEVEL_END_BACKDROP);
    resultText = &engine::ui::MakeText(panel, "Result", Layout::Centered({1000, 220}, {0, 240}), "",
                                       TextStyle().WithSize(140.0f));
    engine::ui::ButtonWidget next = engine::ui::MakeButton(
        panel, "ContinueButton", Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}), "CONTINUE",
        engine::ui::ButtonStyle().WithColour(CONTINUE_BUTTON_COLOUR).WithLabel(
            TextStyle().WithSize(80.0f).WithColour({0.1f, 0.1f, 0.1f, 1.0f})));
    continueButton = &next.object.AddComponent<ContinueButton>();
    return panel.GetGameObject().AddComponent<EndGameGameStateUI>(GameStateType::LevelEnd,
                                                                  engine::Handle<engine::Text>(resultText));
}

}  // namespace

UiScenePanels BuildUiScene(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "UICanvas");
    TapToPlayButton* playButton = nullptr;
    ContinueButton* continueButton = nullptr;
    engine::Text* resultText = nullptr;
    engine::Text* boardText = nullptr;
    MainMenuGameStateUI& mainMenu = BuildMainMenuPanel(canvas, playButton, boardText);
    IngameGameStateUI& ingame = BuildIngamePanel(canvas);
    EndGameGameStateUI& levelEnd = BuildLevelEndPanel(canvas, continueButton, resultText);
    return UiScenePanels{canvas, mainMenu, ingame, levelEnd, *playButton, *continueButton, *resultText, *boardText};
}

}  // namespace game

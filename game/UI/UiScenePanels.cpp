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
const glm::vec4 BUTTON_LABEL_COLOUR{0.1f, 0.1f, 0.1f, 1.0f};
const glm::vec4 LEVEL_END_BACKDROP{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 HINT_COLOUR{1.0f, 1.0f, 1.0f, 0.85f};

// The large button near the bottom of a panel.
engine::ui::ButtonWidget MakeMainButton(engine::ui::Parent panel, std::string name, std::string label, glm::vec4 colour,
                                        float labelSize) {
    return engine::ui::MakeButton(panel, std::move(name), Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}),
                                  std::move(label),
                                  engine::ui::ButtonStyle().WithColour(colour).WithLabel(
                                      TextStyle().WithSize(labelSize).WithColour(BUTTON_LABEL_COLOUR)));
}

struct MainMenuParts {
    MainMenuGameStateUI& panel;
    TapToPlayButton& playButton;
    engine::Text& boardText;
};

MainMenuParts BuildMainMenuPanel(engine::Canvas& canvas) {
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "MainMenuPanel", Layout::Fill());
    auto& stateUi = panel.GetGameObject().AddComponent<MainMenuGameStateUI>();
    engine::Text& board = engine::ui::MakeText(panel, "BoardLabel", Layout::Row(1, -300, 160), "",
                                               TextStyle().WithSize(110.0f));
    board.GetGameObject().AddComponent<BoardLabel>(engine::Handle<engine::Text>(&board));
    engine::ui::ButtonWidget play = MakeMainButton(panel, "PlayButton", "PLAY", PLAY_BUTTON_COLOUR, 96.0f);
    return {stateUi, play.object.AddComponent<TapToPlayButton>(), board};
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

struct LevelEndParts {
    EndGameGameStateUI& panel;
    ContinueButton& continueButton;
    engine::Text& resultText;
};

LevelEndParts BuildLevelEndPanel(engine::Canvas& canvas) {
    engine::Image& panel = engine::ui::MakeImage(canvas, "LevelEndPanel", Layout::Fill(), LEVEL_END_BACKDROP);
    engine::Text& result = engine::ui::MakeText(panel, "Result", Layout::Centered({1000, 220}, {0, 240}), "",
                                                TextStyle().WithSize(140.0f));
    engine::ui::ButtonWidget next = MakeMainButton(panel, "ContinueButton", "CONTINUE", CONTINUE_BUTTON_COLOUR, 80.0f);
    auto& continueButton = next.object.AddComponent<ContinueButton>();
    auto& stateUi = panel.GetGameObject().AddComponent<EndGameGameStateUI>(GameStateType::LevelEnd,
                                                                           engine::Handle<engine::Text>(&result));
    return {stateUi, continueButton, result};
}

}  // namespace

UiScenePanels BuildUiScene(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "UICanvas");
    const MainMenuParts mainMenu = BuildMainMenuPanel(canvas);
    IngameGameStateUI& ingame = BuildIngamePanel(canvas);
    const LevelEndParts levelEnd = BuildLevelEndPanel(canvas);
    return UiScenePanels{canvas,
                         mainMenu.panel,
                         ingame,
                         levelEnd.panel,
                         mainMenu.playButton,
                         levelEnd.continueButton,
                         levelEnd.resultText,
                         mainMenu.boardText};
}

}  // namespace game

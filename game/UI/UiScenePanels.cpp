#include "game/UI/UiScenePanels.h"
#include "game/Theme/Theme.h"

#include "game/UI/BoardLabel.h"
#include "game/UI/ButtonEventor.h"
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

// The large button near the bottom of a panel.
engine::ui::ButtonWidget MakeMainButton(engine::ui::Parent panel, std::string name, std::string label, glm::vec4 colour,
                                        float labelSize) {
    return engine::ui::MakeButton(panel, std::move(name), Layout::At(engine::ui::BOTTOM_CENTRE, {0, 320}, {640, 200}),
                                  std::move(label),
                                  engine::ui::ButtonStyle().WithColour(colour).WithLabel(
                                      TextStyle().WithSize(labelSize).WithColour(theme::TEXT_ON_ACCENT)));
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
                                               TextStyle().WithSize(theme::TEXT_HEADING));
    board.GetGameObject().AddComponent<BoardLabel>(engine::Handle<engine::Text>(&board));
    engine::ui::ButtonWidget play = MakeMainButton(panel, "PlayButton", "PLAY", theme::ACCENT, theme::TEXT_HEADING);
    play.object.AddComponent<ButtonEventor>("play");
    return {stateUi, play.object.AddComponent<TapToPlayButton>(), board};
}

IngameGameStateUI& BuildIngamePanel(engine::Canvas& canvas) {
    // Nothing in it catches the pointer: the player swipes through it.
    engine::RectTransform& panel = engine::ui::MakePanel(canvas, "IngamePanel", Layout::Fill());
    // The tutorial puts its throw hint in it.
    return panel.GetGameObject().AddComponent<IngameGameStateUI>(GameStateType::Gameplay,
                                                                 INGAME_PANEL_DEACTIVATION_DELAY);
}

struct LevelEndParts {
    EndGameGameStateUI& panel;
    ContinueButton& continueButton;
    engine::Text& resultText;
};

LevelEndParts BuildLevelEndPanel(engine::Canvas& canvas) {
    engine::Image& panel = engine::ui::MakeImage(canvas, "LevelEndPanel", Layout::Fill(), theme::BACKDROP);
    engine::Text& result = engine::ui::MakeText(panel, "Result", Layout::Centered({1000, 220}, {0, 240}), "",
                                                TextStyle().WithSize(theme::TEXT_TITLE));
    engine::ui::ButtonWidget next = MakeMainButton(panel, "ContinueButton", "CONTINUE", theme::POSITIVE,
                                                   theme::TEXT_LARGE);
    auto& continueButton = next.object.AddComponent<ContinueButton>();
    next.object.AddComponent<ButtonEventor>("continue");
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

#pragma once

namespace engine {
class Canvas;
class Scene;
class Text;
}  // namespace engine

namespace game {

class ContinueButton;
class EndGameGameStateUI;
class IngameGameStateUI;
class MainMenuGameStateUI;
class TapToPlayButton;

// The state panels of the user-interface scene; all are owned by the scene's objects.
struct UiScenePanels {
    engine::Canvas& canvas;
    MainMenuGameStateUI& mainMenu;  // "MainMenuPanel" with the "PlayButton" and the board label
    IngameGameStateUI& ingame;      // "IngamePanel": the first match's throw hint, lingering 0.5 s after Gameplay
    EndGameGameStateUI& levelEnd;   // "LevelEndPanel": the result and the "ContinueButton"
    TapToPlayButton& playButton;
    ContinueButton& continueButton;
    engine::Text& resultText;
    engine::Text& boardText;  // "BOARD n" on the main menu
};

// Builds the panels into a scene that is not live yet (its scope must resolve GameFlow,
// IQueryService and IEventAggregator when the scene is activated). Each panel hides itself when
// injected and shows on its state's entry. The play and continue buttons report their clicks
// to analytics.
UiScenePanels BuildUiScene(engine::Scene& scene);

}  // namespace game

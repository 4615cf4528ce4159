#pragma once

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace game {

class BonusEndUIManager;
class ContinueButton;
class EndGameGameStateUI;
class IngameGameStateUI;
class LevelEndTicketDataManager;
class LosePanelUIManager;
class MainMenuGameStateUI;
class PlayerScoreFeedbackUIManager;
class ScoreUIHorizontalGrid;
class ScoreUIManager;
class ScoreUIVerticalGrid;
class TapToPlayButton;
class WinParticle;

// The state panels of the user-interface scene; all are owned by the scene's objects.
struct UiScenePanels {
    engine::Canvas& canvas;
    MainMenuGameStateUI& mainMenu;  // "MainMenuPanel" with the "PlayButton" and the board label
    IngameGameStateUI& ingame;      // "IngamePanel": the score board and the first match's throw hint, lingering 0.5 s
    EndGameGameStateUI& levelEnd;   // "LevelEndPanel": the result, the place or bonus panel, "ContinueButton"
    TapToPlayButton& playButton;
    ContinueButton& continueButton;
    engine::Text& resultText;
    engine::Text& boardText;  // "Level n" on the main menu

    // The score board along the top of the in-game panel: the three rows of a normal match and
    // the single row of a bonus board, with their managers.
    ScoreUIManager& scoreBoard;
    ScoreUIVerticalGrid& scoreRows;
    ScoreUIHorizontalGrid& singleScoreRow;
    engine::GameObject& multiplePlayerScoreUI;
    engine::GameObject& singlePlayerScoreUI;
    PlayerScoreFeedbackUIManager& scoreFeedback;

    // The level end: the tickets of the level, the place panel ("LosePanel") and the bonus panel
    // ("BonusEndPanel"), both filling the screen with their cards at the top, hidden at first.
    LevelEndTicketDataManager& ticketData;
    LosePanelUIManager& placePanel;
    engine::GameObject& placePanelObject;
    BonusEndUIManager& bonusEnd;
    engine::GameObject& bonusPanelObject;
    engine::Text& bonusAmountText;
    WinParticle& winParticle;

    // Where the main menu and the level end leave room for the league views: the space between the
    // board label and the play button, and below the place panel above the continue button.
    engine::RectTransform& mainMenuLeagueArea;
    engine::RectTransform& levelEndLeagueArea;
    engine::RectTransform& levelEndBanner;  // below the result, for a short notice
};

// The level end's row of main buttons: its bottom edge this far above the screen's, its height.
inline constexpr float LEVEL_END_BUTTON_BOTTOM = 60.0f;
inline constexpr float LEVEL_END_BUTTON_HEIGHT = 200.0f;

// Builds the panels into a scene that is not live yet (its scope must resolve GameFlow,
// IQueryService, IEventAggregator, engine::Random and LevelEndTicketDataContainerSO when the scene
// is activated). Each panel hides itself when injected and shows on its state's entry; the score
// board's and the level end's managers stand outside the panels, so they listen in every state.
// The play and continue buttons report their clicks to analytics.
UiScenePanels BuildUiScene(engine::Scene& scene);

}  // namespace game

/*
 * Moves a fill image to the share of the current world that the board index stands for, and shows
 * a text when the bar is full. The level end event and the entry into the main menu both lead to
 * UpdateNextWorldUI, which reads the index and starts a tween; OnFilled then decides about the
 * text. Construct has to run before OnEnable, which uses its pointers unchecked. One tween handle
 * serves every fill and is killed before a new fill or a reset.
 */
#include "game/UI/NextWorldUIManager.h"

#include "game/Data/LevelProgressionData.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"

namespace game {

void NextWorldUIManager::Construct(IQueryService& queryService, IEventAggregator& eventAggregator, GameFlow& gameFlow) {
    _queryService = &queryService;
    _eventAggregator = &eventAggregator;
    _gameFlow = &gameFlow;
}

void NextWorldUIManager::OnEnable() {
    _levelEndInit = _eventAggregator->Subscribe<LevelEndInitEvent, &NextWorldUIManager::OnLevelEndInit>(*this);
    _mainMenuEnter = StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                         StateCallback::Bind<&NextWorldUIManager::OnMainMenuEnter>(*this));
}

void NextWorldUIManager::OnDisable() {
    _levelEndInit.Reset();
    _mainMenuEnter.Reset();
}

// The tween's completion calls back into this component, so it must not outlive it. OnDisable ends
// only the subscriptions and lets a fill run on.
void NextWorldUIManager::OnDestroy() { _fill.Kill(); }

// A delivery already under way still reaches a bar hidden during it (the level end's reset hides
// it): only a bar that is shown follows the board index.
void NextWorldUIManager::OnLevelEndInit(const LevelEndInitArgs&) {
    if (IsActiveAndEnabled()) UpdateNextWorldUI();
}

void NextWorldUIManager::OnMainMenuEnter() {
    if (IsActiveAndEnabled()) UpdateNextWorldUI();
}

int32_t NextWorldUIManager::ProgressOf(int32_t boardIndex) {
    // Index 7 gives 7 % 5 = 2, so two fifths.
    const int32_t remainder = boardIndex % BOARDS_PER_WORLD;
    if (remainder != 0) return remainder;
    // Indices 0, 5 and 10 all leave remainder 0. Only 0 means an empty bar; 5 and 10 stand for a
    // completed world and give 5.
    return boardIndex == 0 ? 0 : BOARDS_PER_WORLD;
}

void NextWorldUIManager::UpdateNextWorldUI() {
    engine::Image* fill = _fillImage.Get();
    const LevelProgressionData* progression = _queryService->QueryRef<LevelProgressionData>(Get{});
    if (!fill || !progression) return;
    // Both casts are needed: as integers 3 / 5 would be 0, as floats it is 0.6.
    const float target = static_cast<float>(ProgressOf(progression->currentRawBoardIndex)) /
                         static_cast<float>(BOARDS_PER_WORLD);
    // Stopped before either path below, or an earlier fill would keep writing towards its old
    // target.
    _fill.Kill();
    engine::TweenRunner* tweens = fill->GetWorld().GetSystem<engine::TweenRunner>();
    if (!tweens) {
        // Without a tween runner there is no completion callback, so OnFilled is called directly
        // to settle the text.
        fill->SetFillAmount(target);
        OnFilled();
        return;
    }
    // The callbacks hold a copy of the handle and look the image up at each step, so they cope
    // with an image that goes away during the fill.
    const engine::Handle<engine::Image> image = _fillImage;
    _fill = tweens
                ->To<float>([image] { return image ? image->FillAmount() : 0.0f; },
                            [image](const float& amount) {
                                if (engine::Image* shown = image.Get()) shown->SetFillAmount(amount);
                            },
                            target, FILL_SECONDS)
                .SetDelay(FILL_DELAY_SECONDS)
                .SetEase(engine::Ease::OutQuad)
                .SetTarget(*fill)
                .OnComplete([this] { OnFilled(); });
}

void NextWorldUIManager::ResetUI() {
    // The kill comes first: a fill still running would raise the bar again after the reset, and
    // its end could bring the text back.
    _fill.Kill();
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(0.0f);
    if (engine::GameObject* text = _unlockedText.Get()) text->SetActive(false);
}

void NextWorldUIManager::OnFilled() {
    const engine::Image* fill = _fillImage.Get();
    // A target of 5 / 5 is exactly 1.0f, while 4 / 5 stays below it and hides the text. A missing
    // image counts as not full.
    if (engine::GameObject* text = _unlockedText.Get()) text->SetActive(fill && fill->FillAmount() == 1.0f);
}

}  // namespace game

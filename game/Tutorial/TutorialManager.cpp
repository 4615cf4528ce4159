/*
 * Runs the first-play hint as a small sequence: a routine loads the saved record, and an open
 * record leads to two state-entry callbacks. Entering Gameplay shows the hint and arms
 * _isTutorialActive, Update then polls for a release, and EndTutorial hides the hint, saves and
 * publishes. _tutorialData is shared by these steps and stays null until the load ends. Construct
 * has to run before OnCreate, because the load goes through the save system at once.
 */
#include "game/Tutorial/TutorialManager.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/Save/ISaveSystem.h"
#include "game/Tutorial/TutorialData.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

TutorialManager::~TutorialManager() = default;

void TutorialManager::Construct(GameFlow& gameFlow, ISaveSystem& saveSystem, IEventAggregator& eventAggregator) {
    _gameFlow = &gameFlow;
    _saveSystem = &saveSystem;
    _eventAggregator = &eventAggregator;
}

void TutorialManager::OnCreate() {
    _input = GetWorld().GetSystem<engine::Input>();
    if (!_input) engine::Log::Warning("TutorialManager: the world has no input system");
    StartRoutine(StartTutorial(), "TutorialManager.StartTutorial");
}

bool TutorialManager::IsCompleted() const { return _tutorialData && _tutorialData->completed; }

engine::Task<void> TutorialManager::StartTutorial() {
    engine::Task<std::shared_ptr<TutorialData>> load = _saveSystem->Load<TutorialData>();
    // IsCompleted answers false while this waits, so the callbacks are hung only once the real
    // answer is known.
    _tutorialData = co_await std::move(load);
    if (_tutorialData->completed) {
        SetActive(_tutorialObj, false);
        SetActive(_uiObjects, true);
        co_return;
    }
    _onMainMenu = StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                      StateCallback::Bind<&TutorialManager::SetUIObjectsStatus>(*this));
    _onGameplay = StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                      StateCallback::Bind<&TutorialManager::TriggerTutorial>(*this));
}

// The group's visibility equals completion, so a menu entry hides it while the tutorial is open
// and brings it back after completion.
void TutorialManager::SetUIObjectsStatus() { SetActive(_uiObjects, IsCompleted()); }

void TutorialManager::TriggerTutorial() {
    if (IsCompleted()) return;
    SetActive(_tutorialObj, true);
    _isTutorialActive = true;
    // Update compares against this frame: with the hint shown in frame 500, a release in 500 is
    // ignored and one in 501 counts.
    _shownFrame = GetWorld().GetTime().FrameCount();
}

void TutorialManager::Update() {
    if (!_isTutorialActive || IsCompleted() || !_input) return;
    // Only a release in the match counts; the press that started it may be released in the
    // frame the hint shows.
    if (_input->GetPointerUp() && _gameFlow->Fsm().IsInState(GameStateType::Gameplay) &&
        GetWorld().GetTime().FrameCount() > _shownFrame)
        StartRoutine(EndTutorial(), "TutorialManager.EndTutorial");
}

engine::Task<void> TutorialManager::EndTutorial() {
    SetActive(_tutorialObj, false);
    // Both this flag and completed change before the await, so Update returns at its first check
    // while the save is running and can't start a second EndTutorial.
    _isTutorialActive = false;
    _tutorialData->completed = true;
    engine::Task<bool> save = _saveSystem->Save(_tutorialData);
    // The bool result isn't read: the event below goes out once the save has ended, whatever it
    // reports.
    co_await std::move(save);
    _eventAggregator->Publish<FTUEEvent>(
        {.tutorialNumber = 1, .tutorialName = "throw_ball", .stepNumber = 1, .stepName = "hand_tutorial"});
}

}  // namespace game

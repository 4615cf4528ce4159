/*
 * Drives the life of the current board from game states and events. Creation starts loading the
 * progression and alternate-board records, and the routines that need them wait on one completion
 * source. A build drops the old board, asks by query whether the next is a bonus board, creates it
 * and settles which score container counts, either directly or by publishing a status change whose
 * handler calls InitializeScorePointsContainer. Ending a level moves the index that the next build
 * reads. Construct must run before creation and enabling, since both use the injected services.
 */
#include "game/Board/BoardManager.h"

#include "game/Board/BoardCreator.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/BoardsSO.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Save/ISaveSystem.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

using Board::Events::AlternateBoardStatusChangeArgs;
using Board::Events::AlternateBoardStatusChangeEvent;

// Null board data is replaced by an empty BoardsSO, so the rest of the class can dereference
// boards without a check; OnCreate then logs the empty lists.
BoardManager::BoardManager(std::shared_ptr<const BoardsSO> boardsData, engine::Handle<engine::GameObject> parent,
                           engine::Handle<engine::GameObject> area, engine::Handle<engine::GameObject> bonusParent,
                           engine::Handle<engine::GameObject> alternateParent)
    : boards(boardsData ? std::move(boardsData) : std::make_shared<const BoardsSO>()),
      boardsParent(parent),
      inGameArea(area),
      bonusBoardsParent(bonusParent),
      alternateBoardParent(alternateParent) {}

// Defined here, where BoardCreator is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
BoardManager::~BoardManager() = default;

void BoardManager::Construct(ForceReferenceManager& forceReferenceManager, RankSystem& rankSystem, GameFlow& gameFlow,
                             IEventAggregator& eventAggregator, IQueryService& queryService, ISaveSystem& saveSystem) {
    _forceReferenceManager = &forceReferenceManager;
    _rankSystem = &rankSystem;
    _gameFlow = &gameFlow;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _saveSystem = &saveSystem;
}

void BoardManager::OnCreate() {
    // Tied to creation and destruction rather than to enabling, so the query is still answered
    // while the component is disabled.
    _queryService->RegisterHandlerRef<&BoardManager::OnLevelProgressionDataRequest>(*this);
    if (boards->boards.empty()) engine::Log::Error("BoardsSO holds no boards: no level can be built");
    if (boards->bonusBoards.empty()) engine::Log::Error("BoardsSO holds no bonus boards: no new world can be played");
    StartRoutine(LoadRecords(), "BoardManager.LoadRecords");
}

void BoardManager::OnEnable() {
    _whileEnabled.push_back(
        StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu, StateCallback::Bind<&BoardManager::LoadLevel>(*this)));
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::LevelEnd,
                                                StateCallback::Bind<&BoardManager::OnLevelEnd>(*this)));
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::SearchPlayer,
                                                StateCallback::Bind<&BoardManager::HideInGameArea>(*this)));
    _whileEnabled.push_back(StateHooks::OnExit(*_gameFlow, GameStateType::SearchPlayer,
                                               StateCallback::Bind<&BoardManager::ShowInGameArea>(*this)));
    _whileEnabled.push_back(_eventAggregator->Subscribe<ShopOpenEvent, &BoardManager::OnShopOpen>(*this));
    _whileEnabled.push_back(
        _eventAggregator->Subscribe<AlternateBoardStatusChangeEvent, &BoardManager::OnAlternateBoardStatusChange>(
            *this));
}

// Dropping the subscriptions ends the hooks and events together; OnEnable fills the emptied list
// again, so repeated enabling does not stack up handlers.
void BoardManager::OnDisable() { _whileEnabled.clear(); }

void BoardManager::OnDestroy() {
    _queryService->UnregisterHandlerRef<&BoardManager::OnLevelProgressionDataRequest>(*this);
}

BoardScorePointsContainer* BoardManager::GetBoardScorePointsContainer() const {
    return _boardScorePointsContainer.Get();
}

ForceReferenceManager* BoardManager::GetForceReferenceManager() const { return _forceReferenceManager; }

int32_t BoardManager::CurrentBoardIndex() const {
    return _levelProgressionData ? _levelProgressionData->currentRawBoardIndex : 0;
}

engine::GameObject* BoardManager::CurrentLevel() const { return _currentLevel.Get(); }

bool BoardManager::IsAlternateBoardOn() const {
    return _alternateLevelSaveData && _alternateLevelSaveData->IsAlternateBoardOn();
}

bool BoardManager::IsAlternateBoardPurchased() const {
    return _alternateLevelSaveData && _alternateLevelSaveData->Purchased;
}

LevelProgressionData* BoardManager::OnLevelProgressionDataRequest(const Get&) { return _levelProgressionData.get(); }

engine::Task<void> BoardManager::LoadRecords() {
    engine::Task<std::shared_ptr<LevelProgressionData>> loadProgression = _saveSystem->Load<LevelProgressionData>();
    _levelProgressionData = co_await std::move(loadProgression);
    // The creator shares the loaded record rather than a copy, so the index advanced in OnLevelEnd
    // is the one it reads at the next build.
    _boardCreator = std::make_unique<BoardCreator>(boards, boardsParent, _levelProgressionData, bonusBoardsParent);
    // Loaded once, here, so that a purchase or a switch before the first normal build finds it.
    engine::Task<std::shared_ptr<AlternateLevelSaveData>> loadAlternate = _saveSystem->Load<AlternateLevelSaveData>();
    _alternateLevelSaveData = co_await std::move(loadAlternate);
    // Completed only after both records and the creator are in place. Code that has waited for
    // this uses them without null checks, so anything else such code needs must be set before this
    // line.
    _recordsLoaded.SetResult();
}

engine::Task<void> BoardManager::WaitForRecords() {
    if (_recordsLoaded.IsCompleted()) co_return;
    engine::Task<void> loaded = _recordsLoaded.GetTask();
    co_await std::move(loaded);
}

void BoardManager::LoadLevel() {
    // Entries before the records are loaded make one build between them.
    if (_buildWaiting) return;
    StartRoutine(BuildBoard(), "BoardManager.LoadLevel");
}

// Runs as a routine because the first MainMenu entry can come before the records are loaded; once
// they are there, the build itself has no further wait.
engine::Task<void> BoardManager::BuildBoard() {
    if (!_recordsLoaded.IsCompleted()) {
        _buildWaiting = true;
        engine::Task<void> loaded = WaitForRecords();
        co_await std::move(loaded);
        // Cleared as soon as the wait ends, so that later MainMenu entries start builds of their
        // own.
        _buildWaiting = false;
    }

    _boardCreator->DestroyBoard(_currentLevel.Get());
    // Destruction takes effect only at the end of the frame, so the handle is emptied now to keep
    // CurrentLevel from returning the outgoing board.
    _currentLevel.Reset();

    _isBonusBoard = _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
    // Create may return null. The handle is then empty, and passing it on to
    // InitializeScorePointsContainer clears the container instead of keeping the old board's.
    _currentLevel = engine::Handle<engine::GameObject>(_boardCreator->Create(_isBonusBoard));

    if (_isBonusBoard) {
        // It would stand where the bonus board stands.
        if (engine::GameObject* alternate = alternateBoardParent.Get()) alternate->SetActive(false);
        // Passing false leaves the saved switch as it is, so an alternate board that was on
        // returns with the next normal build.
        InitializeScorePointsContainer(_currentLevel.Get(), false);
        co_return;
    }

    // The live record was loaded with the progression; loading it again would read (and
    // report) a damaged or unreadable file a second time, since defaults are not cached.
    if (_alternateLevelSaveData->IsAlternateBoardOn()) {
        // The status change switches the alternate board in and makes its container the one
        // opponents aim at: they aim at the board that is shown, not at the hidden normal one.
        _eventAggregator->Publish<AlternateBoardStatusChangeEvent>(
            {.IsEnabled = _alternateLevelSaveData->IsEnabled, .IsBought = _alternateLevelSaveData->Purchased});
        StartRoutine(SaveAlternateRecord(), "BoardManager.SaveAlternateRecord");
        // Falling through would make the hidden normal board's container the target again, undoing
        // what the event's handlers have just set.
        co_return;
    }
    // A later build may have replaced the board while the record loaded; take the current one.
    InitializeScorePointsContainer(_currentLevel.Get(), _alternateLevelSaveData->IsEnabled);
}

void BoardManager::InitializeScorePointsContainer(engine::GameObject* board, bool isAlternate) {
    // Works in one direction: true turns the saved switch on, false does not turn it off.
    // Switching off goes through ApplyAlternateBoardStatus.
    if (isAlternate && _alternateLevelSaveData) _alternateLevelSaveData->IsEnabled = true;

    BoardScorePointsContainer* container = board ? board->GetComponentInChildren<BoardScorePointsContainer>(true)
                                                 : nullptr;
    if (board && !container) engine::Log::Error("Board " + board->Name() + " has no BoardScorePointsContainer");
    // Assigned even when nothing was found, so opponents are left with no container rather than
    // with that of an earlier board.
    _boardScorePointsContainer = engine::Handle<BoardScorePointsContainer>(container);
    if (container) container->Initialize(_rankSystem->GetLeagueType());

    StartRoutine(SaveAlternateRecord(), "BoardManager.SaveAlternateRecord");
}

void BoardManager::OnLevelEnd() {
    LevelEndState* state = _gameFlow->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    if (!state) return;
    if (!_levelProgressionData) {
        engine::Log::Error("Level ended before the level progression was loaded; the board index stays");
        return;
    }
    // The index moves before it is copied into the state: a win at raw index 4 reports and saves
    // 5, while any other result keeps 4.
    if (state->Status == LevelEndStatus::Win) _levelProgressionData->IncrementBoardIndex();
    state->LevelIndex = _levelProgressionData->currentRawBoardIndex;
    StartRoutine(SaveProgression(), "BoardManager.SaveProgression");
}

engine::Task<void> BoardManager::SaveProgression() {
    engine::Task<bool> save = _saveSystem->Save(_levelProgressionData);
    co_await std::move(save);
}

engine::Task<void> BoardManager::SaveAlternateRecord() {
    // InitializeScorePointsContainer can be called from outside before the record is loaded; there
    // is nothing to save then.
    if (!_alternateLevelSaveData) co_return;
    engine::Task<bool> save = _saveSystem->Save(_alternateLevelSaveData);
    co_await std::move(save);
}

void BoardManager::HideInGameArea() { SetInGameAreaActive(false); }

void BoardManager::ShowInGameArea() { SetInGameAreaActive(true); }

// The search state and the shop set the same flag without counting, so the latest call decides
// whether the area is shown.
void BoardManager::SetInGameAreaActive(bool active) {
    if (engine::GameObject* area = inGameArea.Get()) area->SetActive(active);
}

void BoardManager::OnShopOpen(const ShopOpenEventArgs& args) { SetInGameAreaActive(!args.IsOpen); }

void BoardManager::OnAlternateBoardStatusChange(const AlternateBoardStatusChangeArgs& args) {
    // Only the switch is taken: IsBought comes from the panel's own record and proves nothing.
    StartRoutine(ApplyAlternateBoardStatus(args.IsEnabled), "BoardManager.OnAlternateBoardStatusChange");
}

engine::Task<void> BoardManager::ApplyAlternateBoardStatus(bool isEnabled) {
    // A switch made during loading waits here, so it is applied to the loaded record and not lost
    // when that record arrives.
    engine::Task<void> loaded = WaitForRecords();
    co_await std::move(loaded);
    _alternateLevelSaveData->IsEnabled = isEnabled;
    engine::Task<void> save = SaveAlternateRecord();
    co_await std::move(save);
}

// Returns without waiting for the save to finish; if the records are still loading, the mark
// itself is also set later.
void BoardManager::RecordAlternateBoardPurchase() {
    StartRoutine(MarkAlternateBoardPurchased(), "BoardManager.RecordAlternateBoardPurchase");
}

engine::Task<void> BoardManager::MarkAlternateBoardPurchased() {
    engine::Task<void> loaded = WaitForRecords();
    co_await std::move(loaded);
    // Only ownership is set here. The switch is left to the status change event that the purchase
    // path publishes afterwards, which arrives in OnAlternateBoardStatusChange.
    _alternateLevelSaveData->Purchased = true;
    engine::Task<void> save = SaveAlternateRecord();
    co_await std::move(save);
}

}  // namespace game

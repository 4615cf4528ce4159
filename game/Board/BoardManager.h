#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/CompletionSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class AlternateLevelSaveData;
class BoardCreator;
class BoardScorePointsContainer;
class ForceReferenceManager;
class GameFlow;
class IEventAggregator;
class IQueryService;
class ISaveSystem;
class LevelProgressionData;
class RankSystem;
struct BoardsSO;
struct Get;
struct ShopOpenEventArgs;
namespace Board::Events {
struct AlternateBoardStatusChangeArgs;
}

// Builds the board of the current level at every MainMenu entry, advances and saves the board
// index after a won level, and switches the alternate board in. An in-game scene component
// registered in the in-game scope.
//
// At creation it answers the query Get (QueryRef) with the live LevelProgressionData for the
// whole run (null while loading) and loads its two records. While enabled it hangs on the
// states MainMenu (build), LevelEnd (advance), SearchPlayer (hides inGameArea while in it) and
// listens to ShopOpenEvent and AlternateBoardStatusChangeEvent.
//
// A normal build with the alternate board bought and switched on publishes
// AlternateBoardStatusChangeEvent {true, true}; its handlers show the alternate board and make
// its container the one opponents aim at. The alternate board stands in for normal boards only:
// a bonus build hides it (the next normal build switches it in again) and builds the bonus board
// under its own parent, which the alternate board's switch never hides.
class BoardManager final : public engine::Component {
public:
    // boards is never null. boardsParent receives the normal boards, bonusBoardsParent the bonus
    // boards (boardsParent when null); inGameArea is hidden while the search screen or the shop is
    // shown; alternateBoardParent, when given, is hidden while a bonus board is played.
    BoardManager(std::shared_ptr<const BoardsSO> boards, engine::Handle<engine::GameObject> boardsParent,
                 engine::Handle<engine::GameObject> inGameArea,
                 engine::Handle<engine::GameObject> bonusBoardsParent = {},
                 engine::Handle<engine::GameObject> alternateBoardParent = {});
    ~BoardManager() override;

    // All must outlive the component.
    void Construct(ForceReferenceManager& forceReferenceManager, RankSystem& rankSystem, GameFlow& gameFlow,
                   IEventAggregator& eventAggregator, IQueryService& queryService, ISaveSystem& saveSystem);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The container of the board that opponents aim at (null before the first build, or when
    // the board has none).
    BoardScorePointsContainer* GetBoardScorePointsContainer() const;
    ForceReferenceManager* GetForceReferenceManager() const;
    // The raw board index of the live record: the number of won levels; 0 while loading.
    int32_t CurrentBoardIndex() const;
    // The board built last, or null.
    engine::GameObject* CurrentLevel() const;
    // Whether the board built last is a bonus board.
    bool IsBonusBoard() const { return _isBonusBoard; }
    // Bought and switched on (false until the record is loaded).
    bool IsAlternateBoardOn() const;
    bool IsAlternateBoardPurchased() const;

    // Makes board's container (searched from board down) the one opponents aim at, initialised
    // with the player's league, and saves the alternate record. isAlternate switches the
    // alternate record on; it never marks it bought. A null board clears the container.
    void InitializeScorePointsContainer(engine::GameObject* board, bool isAlternate);

    // The purchase path's only way to mark the alternate board bought; saves the record.
    void RecordAlternateBoardPurchase();

    // Query handler of Get.
    LevelProgressionData* OnLevelProgressionDataRequest(const Get& request);

private:
    void LoadLevel();
    void OnLevelEnd();
    void HideInGameArea();
    void ShowInGameArea();
    void OnShopOpen(const ShopOpenEventArgs& args);
    void OnAlternateBoardStatusChange(const Board::Events::AlternateBoardStatusChangeArgs& args);
    void SetInGameAreaActive(bool active);

    engine::Task<void> LoadRecords();
    engine::Task<void> BuildBoard();
    engine::Task<void> WaitForRecords();
    engine::Task<void> SaveProgression();
    engine::Task<void> SaveAlternateRecord();
    engine::Task<void> ApplyAlternateBoardStatus(bool isEnabled);
    engine::Task<void> MarkAlternateBoardPurchased();

    ForceReferenceManager* _forceReferenceManager = nullptr;
    RankSystem* _rankSystem = nullptr;
    GameFlow* _gameFlow = nullptr;
    IEventAggregator* _eventAggregator = nullptr;
    IQueryService* _queryService = nullptr;
    ISaveSystem* _saveSystem = nullptr;
    std::vector<engine::Subscription> _whileEnabled;  // the four state hooks and two events

    std::shared_ptr<const BoardsSO> boards;
    engine::Handle<engine::GameObject> boardsParent;
    engine::Handle<engine::GameObject> inGameArea;
    engine::Handle<engine::GameObject> bonusBoardsParent;
    engine::Handle<engine::GameObject> alternateBoardParent;

    std::shared_ptr<LevelProgressionData> _levelProgressionData;  // null until loaded
    engine::Handle<engine::GameObject> _currentLevel;
    engine::Handle<BoardScorePointsContainer> _boardScorePointsContainer;
    std::unique_ptr<BoardCreator> _boardCreator;  // made once the progression record is loaded
    bool _isBonusBoard = false;
    std::shared_ptr<AlternateLevelSaveData> _alternateLevelSaveData;  // null until loaded
    engine::CompletionSource<void> _recordsLoaded;
    bool _buildWaiting = false;  // true while a MainMenu build waits for the records
};

}  // namespace game

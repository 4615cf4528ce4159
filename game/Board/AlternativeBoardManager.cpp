/*
 * Reacts to three events: one swaps the showroom for the in-game objects, one swaps the alternate
 * board for the normal one, and one handles a purchase. Buying ends by publishing the status
 * change event that this same component subscribes to, so a purchase and a plain switch take one
 * path to the scene. Ownership lives in the board manager's record and is read again at each
 * switch. Construct must come before OnCreate, which subscribes through the aggregator.
 */
#include "game/Board/AlternativeBoardManager.h"

#include "game/Board/BoardManager.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/CurrencyQueries.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace Board::Events;

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void AlternativeBoardManager::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

void AlternativeBoardManager::OnCreate() {
    _subscriptions.push_back(
        _eventAggregator->Subscribe<AlternateBoardShowroomStatusChangeEvent,
                                    &AlternativeBoardManager::AlternateBoardShowroomStatusChange>(*this));
    _subscriptions.push_back(
        _eventAggregator
            ->Subscribe<AlternateBoardStatusChangeEvent, &AlternativeBoardManager::AlternateBoardStatusChange>(*this));
    _subscriptions.push_back(
        _eventAggregator->Subscribe<AlternateBoardTryBuyEvent, &AlternativeBoardManager::OnAlternateBoardTryBuy>(
            *this));
}

void AlternativeBoardManager::AlternateBoardShowroomStatusChange(const AlternateBoardShowroomStatusArgs& args) {
    SetActive(_settings.ingameParent, !args.Status);
    SetActive(_settings.alternateBoardShowroomParent, args.Status);
}

void AlternativeBoardManager::AlternateBoardStatusChange(const AlternateBoardStatusChangeArgs& args) {
    BoardManager* boardManager = _settings.boardManager.Get();
    // The event's IsBought is the sender's word; ownership is the board manager's record.
    const bool isOn = args.IsEnabled && boardManager && boardManager->IsAlternateBoardPurchased();
    // It stands in for normal boards only; a bonus board stays until the next normal build.
    const bool shown = isOn && !boardManager->IsBonusBoard();
    // Depends on isOn, not on shown: with the alternate board switched on during a bonus board,
    // both this parent and the alternate one are off.
    SetActive(_settings.boardParent, !isOn);
    SetActive(_settings.alternateBoardParent, shown);
    if (!boardManager) return;
    // The aim follows what is visible: with the switch off, or during a bonus board, it goes to
    // the level built last.
    engine::GameObject* board = shown ? _settings.alternateBoard.Get() : boardManager->CurrentLevel();
    boardManager->InitializeScorePointsContainer(board, isOn);
}

void AlternativeBoardManager::OnAlternateBoardTryBuy(const AlternateBoardTryBuyArgs&) {
    BoardManager* boardManager = _settings.boardManager.Get();
    if (!boardManager) return;
    if (boardManager->IsAlternateBoardPurchased()) {
        AnnouncePurchase();
        return;
    }
    const CanRemoveCurrencyRequest request{.Cost = _settings.costData};
    if (!_queryService->Query<CanRemoveCurrencyResponse>(request).CanRemove) return;
    _eventAggregator->Publish<CurrencyRemovedEvent>({.Cost = _settings.costData, .Success = false});
    // Recorded before the announcement, because AlternateBoardStatusChange asks the board manager
    // about ownership and ignores the event's IsBought.
    boardManager->RecordAlternateBoardPurchase();
    AnnouncePurchase();
}

void AlternativeBoardManager::AnnouncePurchase() {
    _eventAggregator->Publish<AlternateBoardBuySuccessEvent>({});
    _eventAggregator->Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
}

}  // namespace game

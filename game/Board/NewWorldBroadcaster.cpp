/*
 * Turns each level end into a flag that tells whether the next board is a bonus board, and answers
 * queries from that flag. Construct must come before OnEnable, which uses both services at once.
 * Disabling stops listening and answering but keeps the flag.
 */
#include "game/Board/NewWorldBroadcaster.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

namespace game {

void NewWorldBroadcaster::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

void NewWorldBroadcaster::OnEnable() {
    _levelEnd = _eventAggregator->SubscribeLast<LevelEndInitEvent, &NewWorldBroadcaster::OnLevelEnd>(*this);
    _queryService->RegisterHandler<&NewWorldBroadcaster::OnBonusBoardStatusRequest>(*this);
}

void NewWorldBroadcaster::OnDisable() {
    _levelEnd.Reset();
    _queryService->UnregisterHandler<&NewWorldBroadcaster::OnBonusBoardStatusRequest>(*this);
}

void NewWorldBroadcaster::OnLevelEnd(const LevelEndInitArgs& args) {
    // A win at index 10 sets the flag; a win at 12 or any loss clears it. It is stored before
    // publishing, so a handler of the unlock event that asks already reads true.
    _bonusBoardStatus = args.LevelEndStatus == LevelEndStatus::Win && args.LevelIndex % WORLD_SIZE == 0;
    if (_bonusBoardStatus) _eventAggregator->Publish<NewWorldUnlockEvent>({});
}

BonusBoardStatusResponse NewWorldBroadcaster::OnBonusBoardStatusRequest(const BonusBoardStatusRequest&) {
    return {.IsBonusBoard = _bonusBoardStatus};
}

}  // namespace game

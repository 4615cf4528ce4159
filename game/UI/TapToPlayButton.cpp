/*
 * Each click asks for the board's bonus status afresh, so a board changed since the last click is
 * respected; Construct must have run before the first one.
 */
#include "game/UI/TapToPlayButton.h"

#include "game/FSM/GameFlow.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

namespace game {

void TapToPlayButton::Construct(GameFlow& gameFlow, IQueryService& queryService) {
    _gameFlow = &gameFlow;
    _queryService = &queryService;
}

void TapToPlayButton::OnClick() {
    const auto status = _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{});
    _gameFlow->Fsm().ChangeState(status.IsBonusBoard ? GameStateType::Gameplay : GameStateType::SearchPlayer);
}

}  // namespace game

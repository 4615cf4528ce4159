/*
 * Chooses between two command sequences when a level end begins. The subscription is taken in
 * OnEnable and dropped in OnDisable, and each event asks the query service afresh which sequence
 * applies.
 */
#include "game/UI/LevelEndCommands/CommandExecutionerStateMapper.h"

#include "game/CommandSystem/CommandExecutioner.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace game {

void CommandExecutionerStateMapper::Construct(IEventAggregator& eventAggregator, IQueryService& queryService) {
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
}

// Construct must have run first, since the aggregator is used here.
void CommandExecutionerStateMapper::OnEnable() {
    _levelEndInit = _eventAggregator->Subscribe<LevelEndInitEvent, &CommandExecutionerStateMapper::OnLevelEndInit>(
        *this);
}

void CommandExecutionerStateMapper::OnDisable() { _levelEndInit.Reset(); }

void CommandExecutionerStateMapper::OnLevelEndInit(const LevelEndInitArgs&) {
    const bool isBonusBoard = _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
    engine::Log::Info(fmt::format("isBonusBoard: {0}", isBonusBoard ? "True" : "False"));
    // A reference to one of the two handles, so the lookup and the start below are written once
    // for both cases.
    const engine::Handle<CommandExecutioner>& chosen = isBonusBoard ? _bonusPanelCommandExecutioner
                                                                    : _levelEndCommandExecutioner;
    // If the chosen handle gives nothing, no sequence starts; the other is not used in its place.
    if (CommandExecutioner* executioner = chosen.Get()) executioner->StartExecutionWithDelay();
}

}  // namespace game

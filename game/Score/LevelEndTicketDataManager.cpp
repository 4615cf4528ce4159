/*
 * Works out how many tickets the player earned when a level ends and keeps the number for later
 * steps. The subscription made on enabling delivers the ordered competitors; the handler finds the
 * player, then asks the query bus whether the board was a bonus board and picks the total score or
 * the table entry. Construct has to come before enabling, since a component enabled without a bus
 * does not subscribe later by itself.
 */
#include "game/Score/LevelEndTicketDataManager.h"

#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"

#include <algorithm>

namespace game {

void LevelEndTicketDataManager::Construct(LevelEndTicketDataContainerSO& levelEndTicketDataContainer,
                                          IEventAggregator* eventAggregator, IQueryService& queryService) {
    _levelEndTicketDataContainer = &levelEndTicketDataContainer;
    _eventAggregator = eventAggregator;
    _queryService = &queryService;
}

void LevelEndTicketDataManager::OnEnable() {
    if (_eventAggregator)
        _competitorData = _eventAggregator->Subscribe<LevelEndCompetitorDataEvent,
                                                      &LevelEndTicketDataManager::OnLevelEndCompetitorData>(*this);
}

void LevelEndTicketDataManager::OnDisable() { _competitorData.Reset(); }

void LevelEndTicketDataManager::OnLevelEndCompetitorData(const LevelEndDataArgs& args) {
    const auto player = std::find_if(args.Competitors.begin(), args.Competitors.end(),
                                     [](const Competitor* competitor) { return competitor && competitor->IsPlayer(); });
    if (player == args.Competitors.end()) return;
    // The bonus check comes first because such a board pays by score, whatever the player's place.
    if (_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) {
        _ticketAmount = _queryService->Query<GetTotalScoreResponse>(GetTotalScoreRequest{*player}).TotalScore;
        return;
    }
    // The place is the position in the list, and null entries still count: a player behind two
    // entries has place 2, the third row.
    const auto place = static_cast<int32_t>(player - args.Competitors.begin());
    _ticketAmount = _levelEndTicketDataContainer->GetCompetitorTickets(place, args.LevelIndex);
}

}  // namespace game

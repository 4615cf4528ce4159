/*
 * Turns the ordered competitor list of a level end into the rows of the place panel. Construct has
 * to run before OnEnable, since OnEnable subscribes only if it finds an event aggregator and the
 * handler uses the other two services without a check. From then until OnDisable, each level end
 * that is not on a bonus board goes through the handler, which sets the rows again from the new
 * list.
 */
#include "game/UI/LosePanelUIManager.h"

#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/UI/LosePanelHorizontalObject.h"

#include "engine/scene/GameObject.h"

#include <numeric>

namespace game {

void LosePanelUIManager::Construct(IEventAggregator* eventAggregator, IQueryService& queryService,
                                   LevelEndTicketDataContainerSO& levelEndTicketDataContainer) {
    _eventAggregator = eventAggregator;
    _queryService = &queryService;
    _levelEndTicketDataContainer = &levelEndTicketDataContainer;
}

void LosePanelUIManager::OnEnable() {
    if (_eventAggregator)
        _competitorData =
            _eventAggregator->Subscribe<LevelEndCompetitorDataEvent, &LosePanelUIManager::OnLevelEndCompetitorData>(
                *this);
}

void LosePanelUIManager::OnDisable() { _competitorData.Reset(); }

void LosePanelUIManager::OnLevelEndCompetitorData(const LevelEndDataArgs& args) {
    // Leaves before the list is stored, so CompetitorsInOrder also keeps the list of the last
    // normal board.
    if (_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) return;
    _competitorsInOrder = args.Competitors;
    for (size_t place = 0; place < PLACE_COUNT; ++place) {
        LosePanelHorizontalObject* row = _places[place].Get();
        if (!row) continue;
        // With two competitors, places 0 and 1 get them and place 2 gets null, which hides its
        // row. A fourth competitor is stored in the list but has no row.
        const Competitor* competitor = place < args.Competitors.size() ? args.Competitors[place] : nullptr;
        row->GetGameObject().SetActive(competitor != nullptr);
        if (!competitor) continue;
        const std::vector<int32_t> scores = competitor->GetScores();
        // The sum starts at 0, so a competitor without scores shows 0. The ticket lookup gets the
        // zero-based place: 0 for the first row.
        row->SetData(competitor->CompetitorName, std::accumulate(scores.begin(), scores.end(), 0),
                     competitor->IsPlayer(),
                     _levelEndTicketDataContainer->GetCompetitorTickets(static_cast<int32_t>(place), args.LevelIndex));
    }
}

}  // namespace game

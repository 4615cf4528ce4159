#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <vector>

namespace game {

class Competitor;
class IEventAggregator;
class IQueryService;
class LevelEndTicketDataContainerSO;
class LosePanelHorizontalObject;
struct LevelEndDataArgs;

// Fills the place panel from each level end's ordering of a normal board (a bonus board leaves it
// as it is): row i shows the competitor in place i with the sum of its recorded results, the
// player's frame and the tickets of that place. Rows without a competitor are hidden. Listens
// while enabled; without an event bus it listens to nothing.
class LosePanelUIManager final : public engine::Component {
public:
    static constexpr size_t PLACE_COUNT = 3;

    explicit LosePanelUIManager(std::array<engine::Handle<LosePanelHorizontalObject>, PLACE_COUNT> places)
        : _places(places) {}

    void Construct(IEventAggregator* eventAggregator, IQueryService& queryService,
                   LevelEndTicketDataContainerSO& levelEndTicketDataContainer);

    void OnEnable() override;
    void OnDisable() override;

    void OnLevelEndCompetitorData(const LevelEndDataArgs& args);

    // The last list received; its competitors may be gone after the next match.
    const std::vector<Competitor*>& CompetitorsInOrder() const { return _competitorsInOrder; }

private:
    std::array<engine::Handle<LosePanelHorizontalObject>, PLACE_COUNT> _places;  // first, second, third
    IEventAggregator* _eventAggregator = nullptr;                                // null: nothing is listened to
    IQueryService* _queryService = nullptr;
    LevelEndTicketDataContainerSO* _levelEndTicketDataContainer = nullptr;
    std::vector<Competitor*> _competitorsInOrder;
    engine::Subscription _competitorData;  // while enabled
};

}  // namespace game

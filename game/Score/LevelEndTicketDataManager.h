#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class IEventAggregator;
class IQueryService;
class LevelEndTicketDataContainerSO;
struct LevelEndDataArgs;

// Holds the tickets won in the level just ended (TicketAmount), set from the ordering of the
// competitors inside LevelEndInitEvent: on a bonus board the player's total score, otherwise the
// tickets of the player's place at the board index after the level. Later steps may change it
// (the ticket multiplier) and pay it out; it keeps its value until the next level end. Listens
// while enabled; without an event bus it listens to nothing.
class LevelEndTicketDataManager final : public engine::Component {
public:
    void Construct(LevelEndTicketDataContainerSO& levelEndTicketDataContainer, IEventAggregator* eventAggregator,
                   IQueryService& queryService);

    void OnEnable() override;
    void OnDisable() override;

    // A list without the player changes nothing.
    void OnLevelEndCompetitorData(const LevelEndDataArgs& args);

    int32_t TicketAmount() const { return _ticketAmount; }
    void SetTicketAmount(int32_t amount) { _ticketAmount = amount; }

private:
    LevelEndTicketDataContainerSO* _levelEndTicketDataContainer = nullptr;
    IEventAggregator* _eventAggregator = nullptr;  // null: nothing is listened to
    IQueryService* _queryService = nullptr;
    engine::Subscription _competitorData;  // while enabled
    int32_t _ticketAmount = 0;
};

}  // namespace game

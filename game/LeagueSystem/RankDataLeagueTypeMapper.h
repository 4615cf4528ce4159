#pragma once

#include "game/LeagueSystem/LeagueTypeMapData.h"
#include "game/SharedTypes/LeagueType.h"

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace game {

class IEventAggregator;

// Maps league indices to league types (which weight the opponents' aim) by its map entries.
// A scene component of the first scene, registered in the root scope.
class RankDataLeagueTypeMapper final : public engine::Component {
public:
    explicit RankDataLeagueTypeMapper(std::vector<LeagueTypeMapData> leagueTypeMapData = {})
        : _leagueTypeMapData(std::move(leagueTypeMapData)) {}

    void Construct(IEventAggregator& eventAggregator) { _eventAggregator = &eventAggregator; }

    // The type of the first entry that lists leagueIndex; Amateur1 when none does. Publishes
    // LeagueTypeUpdateEvent with the answer before returning.
    LeagueType GetLeagueType(int32_t leagueIndex);

private:
    std::vector<LeagueTypeMapData> _leagueTypeMapData;
    IEventAggregator* _eventAggregator = nullptr;
};

}  // namespace game

/*
 * Finds a league's type by searching the map entries in order and announces the answer; Construct
 * must have supplied the event aggregator first.
 */
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"

#include <algorithm>

namespace game {

LeagueType RankDataLeagueTypeMapper::GetLeagueType(int32_t leagueIndex) {
    LeagueType type = LeagueType::Amateur1;
    const auto entry = std::find_if(_leagueTypeMapData.begin(), _leagueTypeMapData.end(), [&](const auto& data) {
        return std::find(data.leagueIndex.begin(), data.leagueIndex.end(), leagueIndex) != data.leagueIndex.end();
    });
    if (entry != _leagueTypeMapData.end()) type = entry->leagueType;
    // Published on each call, even when the type is the fallback or unchanged.
    _eventAggregator->Publish<LeagueTypeUpdateEvent>({.LeagueType = type});
    return type;
}

}  // namespace game

/*
 * Picks a flag by index or at random and publishes the choice before returning it; the random pick
 * goes through GetFlag, so both announce alike.
 */
#include "game/LeagueSystem/UI/RankFlagContainer.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/LeagueSystem/FlagSO.h"

#include "engine/platform/Random.h"

namespace game {

const FlagPicture& RankFlagContainer::GetRandomFlag() {
    return GetFlag(_random->Range(0, static_cast<int>(_flagSprites.size())));
}

const FlagPicture& RankFlagContainer::GetFlag(int32_t index) {
    const int32_t wrapped = FlagSO::Wrap(index, _flagSprites.size());
    const FlagPicture& flag = _flagSprites[static_cast<size_t>(wrapped)];
    // Subscribers receive the wrapped index, which matches the returned picture.
    _eventAggregator->Publish<FlagUpdateEvent>({.Flag = flag.name, .FlagIndex = wrapped});
    return flag;
}

}  // namespace game

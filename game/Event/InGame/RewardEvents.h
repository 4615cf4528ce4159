#pragma once

#include "game/Event/BaseEvent.h"

#include <cstdint>
#include <vector>

// The free-ticket reward and the achievements.
namespace game {

class AchievementData;

struct FreeTicketRewardAvailabilityChangedArgs {
    bool IsAvailable = false;  // the reward can be claimed now
};
class FreeTicketRewardAvailabilityChangedEvent final : public BaseEvent<FreeTicketRewardAvailabilityChangedArgs> {};

struct FreeTicketRewardClaimedArgs {
    int32_t Amount = 0;  // the tickets granted; nobody reads it
};
class FreeTicketRewardClaimedEvent final : public BaseEvent<FreeTicketRewardClaimedArgs> {};

struct WatchAdForRewardArgs {
    int32_t Amount = 0;  // always 0; nobody reads it
};
class WatchAdForRewardEvent final : public BaseEvent<WatchAdForRewardArgs> {};

struct AchievementDataArgs {
    std::vector<game::AchievementData*> AchievementData;  // all six achievements with their progress
};
class AchievementUpdateEvent final : public BaseEvent<AchievementDataArgs> {};

}  // namespace game

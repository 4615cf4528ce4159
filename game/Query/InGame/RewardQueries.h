#pragma once

#include "game/Query/QueryTypeName.h"

#include <cstdint>
#include <string_view>

// Achievement progress and the free-ticket reward.
namespace game {

struct GetAchievementsRequest {
    static constexpr std::string_view TYPE_NAME = "GetAchievementsRequest";
};
struct GetAchievementsResponse {
    static constexpr std::string_view TYPE_NAME = "GetAchievementsResponse";
    int32_t StrikeThrown = 0;  // progress of the strike achievement
    int32_t PerfectScore = 0;  // progress of the perfect-score achievement
};

struct GetFreeTicketRewardStatusRequest {
    static constexpr std::string_view TYPE_NAME = "GetFreeTicketRewardStatusRequest";
};
struct GetFreeTicketRewardStatusResponse {
    static constexpr std::string_view TYPE_NAME = "GetFreeTicketRewardStatusResponse";
    bool IsAvailable = false;
    float RemainingCooldown = 0.0f;  // seconds
};

}  // namespace game

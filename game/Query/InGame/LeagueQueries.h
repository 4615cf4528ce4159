#pragma once

#include "game/Query/QueryTypeName.h"

#include <cstdint>
#include <string>
#include <string_view>

// The player's league, place and flag.
namespace game {

struct GetCurrentLeagueRequest {
    static constexpr std::string_view TYPE_NAME = "GetCurrentLeagueRequest";
};
struct GetCurrentLeagueResponse {
    static constexpr std::string_view TYPE_NAME = "GetCurrentLeagueResponse";
    int32_t CurrentLeagueIndex = 0;
    std::string CurrentLeagueName;
};

struct GetCurrentOrderRequest {
    static constexpr std::string_view TYPE_NAME = "GetCurrentOrderRequest";
};
struct GetCurrentOrderResponse {
    static constexpr std::string_view TYPE_NAME = "GetCurrentOrderResponse";
    int32_t CurrentOrder = 0;  // the player's 0-based place in the league table
};

struct UserFlagDataRequest {
    static constexpr std::string_view TYPE_NAME = "UserFlagDataRequest";
};
struct UserFlagDataResponse {
    static constexpr std::string_view TYPE_NAME = "UserFlagDataResponse";
    int32_t FlagIndex = 0;  // the player's flag
};

}  // namespace game

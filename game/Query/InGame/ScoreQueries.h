#pragma once

#include "game/Query/QueryTypeName.h"

#include <cstdint>
#include <string_view>

// Scores of the current match. Both requests answer GetTotalScoreResponse, as two pairs.
namespace game {

class IScoreSource;

struct GetPlayerScoreRequest {
    static constexpr std::string_view TYPE_NAME = "GetPlayerScoreRequest";
};

struct GetTotalScoreRequest {
    static constexpr std::string_view TYPE_NAME = "GetTotalScoreRequest";
    IScoreSource* Source = nullptr;  // the competitor asked about
};

struct GetTotalScoreResponse {
    static constexpr std::string_view TYPE_NAME = "GetTotalScoreResponse";
    int32_t TotalScore = 0;  // the competitor's total of the current match
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// One analytics parameter value. The back-ends accept int32, float, text and bool; the other
// kinds can be put in a map but are dropped when sent.
using AnalyticsValue =
    std::variant<std::monostate, int32_t, float, std::string, bool, int64_t, double, std::vector<std::string>>;

// Parameter name to value, in the order of insertion (the order on the wire).
using AnalyticsParameterMap = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace game

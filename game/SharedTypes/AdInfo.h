#pragma once

#include <cstdint>
#include <string>

namespace game {

// What the advertising client reports about a failure to load or display.
struct AdErrorInfo {
    std::string Message;  // the failure text
};

// What the advertising client reports about a reward.
struct AdRewardInfo {
    std::string Label;
    int32_t Amount = 0;
};

}  // namespace game

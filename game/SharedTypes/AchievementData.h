#pragma once

#include <cstdint>
#include <string>

namespace game {

// One lifetime counter of the achievements. Its place in the counters' array is its identity:
// position and AchievementId coincide in the default set.
class AchievementData {
public:
    int32_t AchievementId = 0;
    std::string AchievementDescription;
    int32_t AchievementProgress = 0;  // a plain count, never negative, only grows
};

}  // namespace game

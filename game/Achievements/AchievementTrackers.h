#pragma once

#include <cstdint>

namespace game {

// The achievements' scratch of one level: the player's results since the level started.
struct AchievementTrackers {
    int32_t currentLevelPlayerScore = 0;  // the player's total in this level
    int32_t strikeCandidateCount = 0;     // results of 11 or more in a row, less the first
    int32_t lastScore = 0;                // the player's previous result in this level; 0 before the first
};

}  // namespace game

#pragma once

#include <cstdint>

namespace game {

// How a locked item is unlocked.
enum class PurchaseType : int32_t {
    Currency = 0,    // bought with tickets
    RewardedAd = 1,  // unlocked by watching rewarded advertisements
};

}  // namespace game

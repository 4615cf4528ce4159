#pragma once

#include "game/SharedTypes/CostData.h"

#include <vector>

namespace game {

class InventoryItemSO;

struct DailyCurrencyReward {
    CostData Currency;  // the currency's asset and the amount granted
};

struct DailyItemReward {
    const InventoryItemSO* Item = nullptr;  // an entry of the item catalogue; never null once loaded
};

// What every player receives on the first start of each calendar day, granted in list order:
// the currencies, then the items. A data asset of the root scope, read from "daily_reward.json"
// (DailyRewardConfigFile); the assets it points at outlive it.
struct DailyRewardConfig {
    std::vector<DailyCurrencyReward> DailyCurrencyRewards;
    std::vector<DailyItemReward> DailyItemRewards;
};

}  // namespace game

#pragma once

#include <filesystem>
#include <memory>

namespace game {

class InventoryItemsContainerSO;
struct CurrencyDataSO;
struct DailyRewardConfig;

// The daily reward's data file: the currencies, each an id and an amount, and the items, each an
// item id of the catalogue, that every player receives once per calendar day:
//   {"currencies": [{"currency": "1", "amount": 50}], "items": ["ball_fire"]}
// Either list may be left out or empty.
struct DailyRewardConfigFile {
    static constexpr const char* FILE_NAME = "daily_reward.json";

    // The config, pointing at ticket and at the catalogue's items, which must outlive it. Throws
    // ContentError, naming the file and what is wrong, when the file is missing or not JSON, a
    // list is not a list, a currency is not the ticket's id or its amount is not above 0, or an
    // item id is not in the catalogue.
    static std::shared_ptr<DailyRewardConfig> Load(const std::filesystem::path& file, const CurrencyDataSO& ticket,
                                                   const InventoryItemsContainerSO& catalogue);
};

}  // namespace game

/*
 * Turns the daily reward's JSON into a DailyRewardConfig whose entries point at the ticket and
 * catalogue items passed in. Load gives ReadJsonFile a callback that checks the root and reads
 * both lists in file order, which later becomes the grant order. The first bad entry throws, so a
 * partly filled config is never returned.
 */
#include "game/FreeTicketReward/DailyRewardConfigFile.h"

#include "game/Content/JsonFile.h"
#include "game/FreeTicketReward/DailyRewardConfig.h"
#include "game/Inventory/InventoryItemsContainerSO.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace game {
namespace {

// Returns a reference, so the fallback for a missing key is a static array that outlives the call.
// A key present with the value null is not missing: it fails the array check and throws.
const nlohmann::json& ListOf(const nlohmann::json& root, const char* key) {
    static const nlohmann::json EMPTY = nlohmann::json::array();
    const auto found = root.find(key);
    if (found == root.end()) return EMPTY;
    if (!found->is_array()) throw std::invalid_argument(fmt::format("{} must be a list", key));
    return *found;
}

DailyCurrencyReward ReadCurrency(const nlohmann::json& entry, const CurrencyDataSO& ticket, size_t index) {
    const std::string id = entry.at("currency").get<std::string>();
    if (id != ticket.CurrencyId) {
        throw std::invalid_argument(fmt::format("currencies[{}].currency \"{}\" is not a known currency (\"{}\")",
                                                index, id, ticket.CurrencyId));
    }
    // A missing key throws in at(). A fraction is cut off by the conversion before the range
    // check, so 0.5 becomes 0 and is rejected.
    const auto amount = entry.at("amount").get<int32_t>();
    if (amount <= 0)
        throw std::invalid_argument(fmt::format("currencies[{}].amount must be above 0, not {}", index, amount));
    return {.Currency = {.Currency = &ticket, .Cost = amount}};
}

DailyItemReward ReadItem(const nlohmann::json& entry, const InventoryItemsContainerSO& catalogue, size_t index) {
    const std::string id = entry.get<std::string>();
    // Null catalogue slots are skipped, and the first item with a matching id wins. The returned
    // pointer is borrowed from the catalogue.
    for (const auto& item : catalogue.Items)
        if (item && item->ItemId() == id) return {.Item = item.get()};
    throw std::invalid_argument(fmt::format("items[{}] \"{}\" is not an item of the catalogue", index, id));
}

}  // namespace

std::shared_ptr<DailyRewardConfig> DailyRewardConfigFile::Load(const std::filesystem::path& file,
                                                               const CurrencyDataSO& ticket,
                                                               const InventoryItemsContainerSO& catalogue) {
    return ReadJsonFile(file, [&ticket, &catalogue](const nlohmann::json& root) {
        if (!root.is_object()) throw std::invalid_argument("the file must hold an object");
        auto config = std::make_shared<DailyRewardConfig>();
        const nlohmann::json& currencies = ListOf(root, "currencies");
        // The index is passed only for error messages and counts from 0, so a bad second entry is
        // reported as currencies[1].
        for (size_t i = 0; i < currencies.size(); ++i)
            config->DailyCurrencyRewards.push_back(ReadCurrency(currencies[i], ticket, i));
        const nlohmann::json& items = ListOf(root, "items");
        for (size_t i = 0; i < items.size(); ++i) config->DailyItemRewards.push_back(ReadItem(items[i], catalogue, i));
        return config;
    });
}

}  // namespace game

// The headless program's visits to the shop over many levels, read from outside: its lines, its
// log and its save files balance tickets and skins exactly, whatever tickets the levels pay.
#include "tests/app/ProgramRun.h"

#include "game/Inventory/InventoryData.h"
#include "game/Save/SaveSerializer.h"
#include "game/Wallet/WalletSaveData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::test::ReadSave;
using app::test::RunProgram;

constexpr int DEFAULT_LEVELS = 100;  // BALLGAME_SHOP_RUN_LEVELS overrides it (1000 for the long check)
constexpr int SHOP_EVERY_LEVELS = 5;
constexpr int START_TICKETS = 3000;

struct CatalogueItem {
    std::string id;
    std::string type;
    bool isDefault = false;
    std::optional<int> price;  // ticket-priced items only
};

std::vector<CatalogueItem> ReadCatalogue() {
    std::ifstream file(std::filesystem::path(BALLGAME_SOURCE_ASSETS_DIR) / "inventory_items.json");
    const nlohmann::json json = nlohmann::json::parse(file);
    std::vector<CatalogueItem> items;
    for (const auto& entry : json.at("items")) {
        CatalogueItem item{entry.at("id"), entry.at("type"), entry.value("default", false), std::nullopt};
        if (entry.at("purchase") == "Currency") item.price = entry.at("price").get<int>();
        items.push_back(item);
    }
    return items;
}

// Every credit of tickets the log records.
// Over the log and the one it moved aside past its size (a long run fills more than one).
int LoggedCredits(const std::filesystem::path& log) {
    static const std::regex CREDIT(R"(\] Currency 1 added (-?\d+) to -?\d+$)");
    int credits = 0;
    for (const std::filesystem::path& file : {std::filesystem::path(log.string() + ".1"), log}) {
        std::ifstream stream(file);
        for (std::string text; std::getline(stream, text);) {
            std::smatch match;
            if (std::regex_search(text, match, CREDIT)) credits += std::stoi(match[1]);
        }
    }
    return credits;
}

int Levels() {
    const char* levels = std::getenv("BALLGAME_SHOP_RUN_LEVELS");
    return levels ? std::atoi(levels) : DEFAULT_LEVELS;
}

class ShopRun : public app::test::ProgramDataTest {
protected:
    void SetUp() override { MakeDataDirectory(fmt::format("ballgame-shop-{}", ::getpid())); }
};

// After every fifth level the shop sells the first locked ticket-priced skin of the catalogue
// that the wallet covers, or nothing when none is covered; at the end the saved wallet is the
// start plus every credit the log records minus every printed price, and the saved inventory
// owns exactly the defaults and the skins bought, the last bought of each kind equipped.
TEST_F(ShopRun, ShopVisitsBuyWhatTheWalletCoversAndTicketsAndSkinsBalance) {
    game::WalletSaveData start;
    start.Currencies["1"] = START_TICKETS;
    app::test::WriteSave(_dataDirectory / "Saves" / "WalletSaveData.json", start);
    const int levels = Levels();
    const std::string output = RunProgram(
        fmt::format("'{}' --headless --autoplay --levels {} --seed 5 --ads random --data-dir '{}' 2>&1",
                    BALLGAME_BINARY, levels, _dataDirectory.string()));

    const std::vector<CatalogueItem> catalogue = ReadCatalogue();
    std::set<std::string> owned;
    std::map<std::string, std::string> equipped;  // type -> id
    for (const CatalogueItem& item : catalogue) {
        if (!item.isDefault || equipped.contains(item.type)) continue;
        owned.insert(item.id);
        equipped[item.type] = item.id;
    }
    const std::set<std::string> defaults = owned;

    static const std::regex LEVEL(R"(^level (\d+): .*$)");
    static const std::regex BOUGHT(R"(shop: bought (\S+) for (\d+) \| wallet (-?\d+)$)");
    static const std::regex NOTHING(R"(shop: nothing affordable \| wallet (-?\d+)$)");
    int lastLevel = 0;
    int visits = 0;
    int bought = 0;
    int spent = 0;
    bool visitDue = false;
    std::istringstream stream(output);
    for (std::string text; std::getline(stream, text);) {
        SCOPED_TRACE(text);
        std::smatch match;
        if (std::regex_match(text, match, LEVEL)) {
            EXPECT_FALSE(visitDue) << "a visit after level " << lastLevel << " is missing";
            lastLevel = std::stoi(match[1]);
            visitDue = lastLevel % SHOP_EVERY_LEVELS == 0;
            continue;
        }
        const bool isBought = std::regex_search(text, match, BOUGHT);
        if (!isBought && !std::regex_search(text, match, NOTHING)) continue;
        EXPECT_TRUE(visitDue) << "a visit only after every fifth level";
        visitDue = false;
        ++visits;
        const int wallet = std::stoi(match[isBought ? 3 : 1]);
        const int price = isBought ? std::stoi(match[2]) : 0;
        // The first locked ticket skin that the wallet before the visit covered.
        const CatalogueItem* expected = nullptr;
        for (const CatalogueItem& item : catalogue) {
            if (item.price && !owned.contains(item.id) && *item.price <= wallet + price) {
                expected = &item;
                break;
            }
        }
        if (!isBought) {
            EXPECT_EQ(expected, nullptr) << expected->id << " was affordable";
            continue;
        }
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(match[1], expected->id);
        EXPECT_EQ(price, *expected->price);
        owned.insert(expected->id);
        equipped[expected->type] = expected->id;
        ++bought;
        spent += price;
    }
    EXPECT_FALSE(visitDue) << "the last visit is missing";
    EXPECT_EQ(lastLevel, levels);
    EXPECT_EQ(visits, levels / SHOP_EVERY_LEVELS);
    EXPECT_GT(bought, 0) << output;

    const auto wallet = ReadSave<game::WalletSaveData>(_dataDirectory / "Saves" / "WalletSaveData.json");
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->Currencies.at("1"), START_TICKETS + LoggedCredits(_dataDirectory / "ballgame.log") - spent);

    const auto inventory = ReadSave<game::InventoryData>(_dataDirectory / "Saves" / "InventoryData.json");
    ASSERT_TRUE(inventory);
    std::multiset<std::string> saved;
    for (const auto& item : inventory->OwnedItems) saved.insert(item.ItemId);
    EXPECT_EQ(saved, std::multiset<std::string>(owned.begin(), owned.end()));
    EXPECT_EQ(inventory->EquippedBallSkinId, equipped["BallSkin"]);
    EXPECT_EQ(inventory->EquippedCharacterSkinId, equipped["CharacterSkin"]);
    EXPECT_EQ(owned.size() - defaults.size(), static_cast<size_t>(bought));
}

}  // namespace

/*
 * Loads the shipped item catalogue and checks its content, then breaks copies of the same file one
 * edit at a time and checks the error each gives. The first test passes its own template makers,
 * which count their calls and return prefabs with empty builders. The second edits the parsed
 * JSON, writes it to a temporary directory and compares the whole message of the ContentError.
 * Both read the real shipped file, and the second also depends on the order of its entries.
 */
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/TestAssets.h"

#include "game/Content/ContentError.h"
#include "game/Inventory/BallSkinItemSO.h"
#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/InventoryItemsFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace game::test {
namespace {

std::filesystem::path ShippedFile() { return AssetsDirectory() / InventoryItemsFile::FILE_NAME; }

TEST(InventoryItemsFile, ShippedCatalogueHasDistinctSkinsWithOneDefaultEachAndAdvertisementUnlocks) {
    // Maker calls per id. Indexing an id that is missing yields 0, so an item whose template was
    // never made fails the check for exactly 1, just as one made twice does.
    std::map<std::string, int> built;
    InventoryItemsFile::TemplateMakers makers;
    makers.ball = [&](const std::string& id, const BallSkinLook&) {
        ++built[id];
        // The prefab takes the id as its name, which lets the loop below prove that a ball holds
        // the template made for it.
        return engine::Prefab{id, [](engine::GameObject&) {}};
    };
    makers.character = [&](const std::string& id, const CharacterLook&) {
        ++built[id];
        return engine::Prefab{id, [](engine::GameObject&) {}};
    };
    const auto catalogue = InventoryItemsFile::Load(ShippedFile(), makers);

    // Looks seen so far, compared by exact value: insert reports false when every part of the key
    // repeats that of an earlier item.
    std::set<std::tuple<float, float, float, float, float, float, BallPattern>> ballLooks;
    std::set<std::tuple<float, float, float, Headwear, BodyShape, float>> characterLooks;
    int balls = 0, characters = 0, advertised = 0;
    for (const auto& item : catalogue->Items) {
        EXPECT_EQ(built[item->ItemId()], 1) << item->ItemId();
        EXPECT_FALSE(item->DisplayName().empty());
        EXPECT_EQ(item->Icon().kind, item->ItemType());
        // Items unlocked by advertisements must ask for 2 or 3 views and skip the price range, as
        // default items do.
        if (item->PurchaseType() == PurchaseType::RewardedAd) {
            ++advertised;
            EXPECT_GE(item->RequiredRewardCount(), 2) << item->ItemId();
            EXPECT_LE(item->RequiredRewardCount(), 3) << item->ItemId();
        } else if (!item->IsDefault()) {
            // A level pays some 30 to 150 tickets: a skin takes a few levels.
            EXPECT_GE(item->Cost().Cost, 200) << item->ItemId();
            EXPECT_LE(item->Cost().Cost, 1000) << item->ItemId();
        }
        // Fatal, because the next two lines dereference the currency.
        ASSERT_NE(item->Cost().Currency, nullptr);
        EXPECT_EQ(item->Cost().Currency->CurrencyId, "1");
        EXPECT_EQ(item->Cost().Currency->Name, "Ticket");
        if (const auto* ball = dynamic_cast<const BallSkinItemSO*>(item.get())) {
            ++balls;
            EXPECT_EQ(ball->ItemType(), ItemType::BallSkin);
            EXPECT_EQ(ball->BallTemplate().name, ball->ItemId());
            const BallSkinLook& look = ball->Icon().ball;
            EXPECT_TRUE(ballLooks
                            .insert({look.base.r, look.base.g, look.base.b, look.accent.r, look.accent.g, look.accent.b,
                                     look.pattern})
                            .second)
                << item->ItemId() << " looks like another ball";
        } else {
            ++characters;
            const auto* character = dynamic_cast<const CharacterSkinItemSO*>(item.get());
            // Whatever is not a ball has to be a character skin; an item of a third class ends the
            // test here, before the pointer is used.
            ASSERT_NE(character, nullptr);
            EXPECT_EQ(character->ItemType(), ItemType::CharacterSkin);
            const CharacterLook& look = character->Icon().character;
            EXPECT_TRUE(
                characterLooks.insert({look.body.r, look.body.g, look.body.b, look.headwear, look.shape, look.build})
                    .second)
                << item->ItemId() << " looks like another character";
        }
    }
    // Lower bounds, so the catalogue can grow without a change here.
    EXPECT_GE(balls, 8);
    EXPECT_GE(characters, 6);
    EXPECT_GE(advertised, 2);
}

// One edit to a fresh copy of the items array and the message it must cause. The name serves to
// label a failure.
struct BrokenCatalogue {
    const char* name;
    std::function<void(nlohmann::json& items)> change;
    std::string error;  // the message after the file's path
};

TEST(InventoryItemsFile, InvalidEntriesAreOneErrorNamingTheFileAndTheEntry) {
    const std::vector<BrokenCatalogue> cases{
        {"repeated id", [](nlohmann::json& items) { items[1]["id"] = items[0]["id"]; },
         "items[1].id \"BallSkin_Classic\" is used twice"},
        {"empty id", [](nlohmann::json& items) { items[2]["id"] = ""; }, "items[2].id is empty"},
        {"unknown type", [](nlohmann::json& items) { items[1]["type"] = "Hat"; },
         "items[1].type: unknown value \"Hat\""},
        {"negative price", [](nlohmann::json& items) { items[1]["price"] = -1; },
         "items[1].price must not be negative, not -1"},
        {"no advertisement", [](nlohmann::json& items) { items[1]["ads"] = 0; },
         "items[1].ads must be at least 1, not 0"},
        {"no look", [](nlohmann::json& items) { items[3].erase("look"); },
         "items[3]: [json.exception.out_of_range.403] key 'look' not found"},
        {"colour", [](nlohmann::json& items) { items[1]["look"]["base"] = "blue"; },
         "items[1].look.base: \"blue\" is not a colour #RRGGBB"},
        {"pattern", [](nlohmann::json& items) { items[1]["look"]["pattern"] = "Plaid"; },
         "items[1].look.pattern: unknown value \"Plaid\""},
        {"height", [](nlohmann::json& items) { items.back()["look"]["height"] = 0; },
         "items[14].look.height must be greater than 0, not 0"},
        {"two default balls", [](nlohmann::json& items) { items[1]["default"] = true; },
         "items must hold exactly one default BallSkin, not 2"},
        {"no default character",
         [](nlohmann::json& items) {
             // Clearing every flag and then marking entry 0, a ball, leaves one default ball and
             // no default character, so the character rule is the one broken.
             for (auto& item : items) item.erase("default");
             items[0]["default"] = true;
         },
         "items must hold exactly one default CharacterSkin, not 0"},
    };
    const nlohmann::json shipped = nlohmann::json::parse(std::ifstream(ShippedFile()));
    // The height case edits items.back() but expects the name items[14], which holds for exactly
    // 15 entries.
    ASSERT_EQ(shipped["items"].size(), 15u) << "the cases name entries of the shipped file";
    for (const BrokenCatalogue& c : cases) {
        engine::testing::TempDirectory directory;
        const std::filesystem::path file = directory / InventoryItemsFile::FILE_NAME;
        nlohmann::json root = shipped;
        c.change(root["items"]);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(file) << root.dump(1);
        try {
            InventoryItemsFile::Load(file);
            // Reached when Load accepted the broken file. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.error) << c.name;
        }
    }
    EXPECT_THROW(InventoryItemsFile::Load(AssetsDirectory() / "missing.json"), ContentError);
}

}  // namespace
}  // namespace game::test

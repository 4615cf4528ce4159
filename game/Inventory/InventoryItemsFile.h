#pragma once

#include "game/Inventory/ItemLook.h"

#include "engine/scene/Prefab.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {

class InventoryItemsContainerSO;
struct CurrencyDataSO;

// The item catalogue's data file: every skin with its id (the asset's name), display name,
// type, default flag, price in tickets or number of advertisements, and look.
struct InventoryItemsFile {
    static constexpr const char* FILE_NAME = "inventory_items.json";
    static constexpr const char* TICKET_CURRENCY_ID = "1";
    static constexpr const char* TICKET_CURRENCY_NAME = "Ticket";

    // The templates of the skins, from their looks (the scenes' builders). Left empty without
    // one: tools and tests that only read the data.
    struct TemplateMakers {
        std::function<engine::Prefab(const std::string& id, const BallSkinLook&)> ball;
        std::function<engine::Prefab(const std::string& id, const CharacterLook&)> character;
    };

    // The catalogue in the file's order; prices are in ticket, the game's ticket currency asset,
    // or without one in a ticket asset of the catalogue's own (id "1", "Ticket"). Throws ContentError, naming the file and what is wrong, when the file
    // is missing or not JSON, or an item has an empty or repeated id, an unknown type, purchase
    // kind, pattern, figure or headwear, a negative price, fewer than one advertisement, a colour
    // that is not "#RRGGBB" or a size that is not positive; and unless each type has exactly one
    // default item.
    static std::shared_ptr<InventoryItemsContainerSO> Load(const std::filesystem::path& file,
                                                           const TemplateMakers& makers = {},
                                                           std::shared_ptr<const CurrencyDataSO> ticket = nullptr);
};

}  // namespace game

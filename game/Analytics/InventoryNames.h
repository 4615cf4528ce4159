#pragma once

#include "game/SharedTypes/ItemType.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class IQueryService;

// What analytics reports of the player's skins, asked through the inventory's queries.
// The display name of the equipped item of the type; none when nothing of it is equipped.
std::optional<std::string> EquippedItemName(IQueryService& queries, ItemType type);
// The display names of the owned items of the type, in the inventory's order.
std::vector<std::string> OwnedItemNames(IQueryService& queries, ItemType type);

}  // namespace game

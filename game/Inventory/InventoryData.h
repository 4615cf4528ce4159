#pragma once

#include "game/Core/DateTime.h"
#include "game/Inventory/RewardProgress.h"
#include "game/Save/SaveRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// Save record "InventoryData.json": the owned items, the advertisement progress toward locked
// items and the two equipped ids. Equipment is decided by the two ids; the owned items' flags
// follow them. Also written by the migration of older data, so members and defaults are fixed.
class InventoryData {
public:
    struct OwnedItem {
        // Acquired now (local time).
        OwnedItem(std::string itemId, bool equipped)
            : ItemId(std::move(itemId)), AcquisitionDate(DateTime::Now()), IsEquipped(equipped) {}

        std::string ItemId;
        DateTime AcquisitionDate;  // stored; the game never reads it
        bool IsEquipped;
    };
    using RewardProgress = game::RewardProgress;

    std::vector<OwnedItem> OwnedItems;              // in the order of acquisition
    std::vector<RewardProgress> RewardProgresses;   // in the order of creation
    std::optional<std::string> EquippedBallSkinId;  // none: no ball skin equipped
    std::optional<std::string> EquippedCharacterSkinId;
};

BALLGAME_SAVE_RECORD(InventoryData::OwnedItem, "InventoryData+OwnedItem", BALLGAME_SAVE_CONSTRUCTOR(ItemId, IsEquipped),
                     BALLGAME_SAVE_FIELD(ItemId), BALLGAME_SAVE_FIELD(AcquisitionDate), BALLGAME_SAVE_FIELD(IsEquipped))
BALLGAME_SAVE_RECORD(InventoryData, "InventoryData", BALLGAME_SAVE_FIELD(OwnedItems),
                     BALLGAME_SAVE_FIELD(RewardProgresses), BALLGAME_SAVE_FIELD(EquippedBallSkinId),
                     BALLGAME_SAVE_FIELD(EquippedCharacterSkinId))

}  // namespace game

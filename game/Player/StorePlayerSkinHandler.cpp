/*
 * Supplies the character template for the shop preview; an item of another class gives null, which
 * empties it.
 */
#include "game/Player/StorePlayerSkinHandler.h"

#include "game/Inventory/CharacterSkinItemSO.h"

namespace game {

const engine::Prefab* StorePlayerSkinHandler::PreviewTemplate(const InventoryItemSO& item) const {
    const auto* character = dynamic_cast<const CharacterSkinItemSO*>(&item);
    return character ? &character->CharacterTemplate() : nullptr;
}

}  // namespace game

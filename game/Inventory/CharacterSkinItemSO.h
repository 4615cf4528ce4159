#pragma once

#include "game/Inventory/InventoryItemSO.h"

#include "engine/scene/Prefab.h"

namespace game {

// A character skin: the template of the character, which carries a CharacterDataContainer
// (its animator, hand-ball node and strike effect) somewhere in its tree.
class CharacterSkinItemSO final : public InventoryItemSO {
public:
    CharacterSkinItemSO(Settings settings, engine::Prefab characterTemplate)
        : InventoryItemSO(std::move(settings)), _characterTemplate(std::move(characterTemplate)) {}

    const engine::Prefab& CharacterTemplate() const { return _characterTemplate; }

private:
    engine::Prefab _characterTemplate;
};

}  // namespace game

#pragma once

#include "game/Inventory/ItemLook.h"
#include "game/SharedTypes/ItemType.h"

namespace game {

// The picture of an item in a shop cell, drawn by the program from the item's look: a ball for
// ball skins, a small figure for character skins.
struct ItemIcon {
    ItemType kind = ItemType::BallSkin;  // which of the two looks is drawn
    BallSkinLook ball;
    CharacterLook character;
};

}  // namespace game

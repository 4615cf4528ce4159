/*
 * Tells ball skins from character skins by explicitly fixed integer values.
 */
#pragma once

#include <cstdint>

namespace game {

enum class ItemType : int32_t {
    BallSkin = 0,
    CharacterSkin = 1,
};

}  // namespace game

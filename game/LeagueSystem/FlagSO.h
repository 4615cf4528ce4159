#pragma once

#include "game/LeagueSystem/FlagPicture.h"

#include <cstdint>
#include <vector>

namespace game {

// The flag pictures; a flag is an index into them, 9 is the player's default. A data asset of
// the root scope, read from "flags.json" (at least ten pictures).
struct FlagSO {
    std::vector<FlagPicture> flags;

    // The picture of a flag index; indices outside the list wrap around it. The list must not be
    // empty; the reference lives as long as the asset.
    const FlagPicture& Get(int32_t flagIndex) const {
        return flags[static_cast<size_t>(Wrap(flagIndex, flags.size()))];
    }

    // flagIndex brought into 0 .. count - 1 (count > 0), counting round the list both ways.
    static int32_t Wrap(int32_t flagIndex, size_t count) {
        const auto size = static_cast<int64_t>(count);
        return static_cast<int32_t>(((flagIndex % size) + size) % size);
    }
};

}  // namespace game

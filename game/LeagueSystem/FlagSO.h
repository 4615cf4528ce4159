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
        const auto count = static_cast<int64_t>(flags.size());
        return flags[static_cast<size_t>(((flagIndex % count) + count) % count)];
    }
};

}  // namespace game

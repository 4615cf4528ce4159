/*
 * Joins asset file names to a data folder that is looked up afresh on each call.
 */
#include "game/Scenes/AssetPaths.h"

#include <cstdlib>

namespace game {

std::filesystem::path AssetsDirectory() {
    // A variable set to nothing counts as unset.
    if (const char* fromEnvironment = std::getenv("BALLGAME_ASSETS_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return BALLGAME_ASSETS_DIR;
}

std::filesystem::path AssetPath(std::string_view fileName) { return AssetsDirectory() / fileName; }

}  // namespace game

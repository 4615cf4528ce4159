#pragma once

#include <filesystem>

namespace game::test {

// The data files of the source tree, which the tests read as shipped.
inline std::filesystem::path AssetsDirectory() { return BALLGAME_SOURCE_ASSETS_DIR; }

}  // namespace game::test

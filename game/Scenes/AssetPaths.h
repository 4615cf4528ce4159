#pragma once

#include <filesystem>
#include <string_view>

namespace game {

// The folder of the game's data files: the BALLGAME_ASSETS_DIR environment variable when set,
// else the folder the build was configured with.
std::filesystem::path AssetsDirectory();
std::filesystem::path AssetPath(std::string_view fileName);

}  // namespace game

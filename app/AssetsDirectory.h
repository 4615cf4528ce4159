#pragma once

#include <filesystem>

namespace app {

// Where the game's data files are: `fromCommandLine` (--assets-dir) when given, else the folder
// that the build puts beside the program, BALLGAME_ASSETS_RELATIVE_DIR from the program's own
// folder: the installed data for an installed program (<prefix>/share/ballgame), a copy of
// assets/ in the build tree for a built one. The folder is not checked: loading the content
// reports what is missing.
std::filesystem::path FindAssetsDirectory(const std::filesystem::path& fromCommandLine);

}  // namespace app

/*
 * Returns the caller's path unchanged, else the build's relative folder joined to the running
 * program's folder, else that relative path alone when the program's link cannot be read.
 */
#include "app/AssetsDirectory.h"

#include <system_error>

namespace app {

std::filesystem::path FindAssetsDirectory(const std::filesystem::path& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path relative = BALLGAME_ASSETS_RELATIVE_DIR;
    return error ? relative : (program.parent_path() / relative).lexically_normal();
}

}  // namespace app

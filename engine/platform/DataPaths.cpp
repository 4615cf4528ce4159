/*
 * Picks the data folder from environment variables and makes sure a given folder exists. Choosing
 * the path touches nothing on disk, so the folder has to go through EnsureDirectory before files
 * are written there.
 */
#include "engine/platform/DataPaths.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// getenv returns null for an unset variable, which a string_view must not be built from; unset and
// empty look alike to the caller.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path DefaultDataDirectory(std::string_view appName) {
    // Relative values are ignored, as the base-directory convention asks.
    std::filesystem::path dataHome(Environment("XDG_DATA_HOME"));
    if (dataHome.is_absolute()) return dataHome / appName;
    std::string_view home = Environment("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::path(".") / fmt::format("{}-data", appName);
}

bool EnsureDirectory(const std::filesystem::path& path, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    std::error_code statCode;
    // What is at the path decides, not code, so a folder that already existed counts as success.
    if (std::filesystem::is_directory(path, statCode)) return true;
    if (error) {
        *error = fmt::format("cannot create folder \"{}\": {}", path.string(),
                             code ? code.message() : "a file is in the way");
    }
    return false;
}

}  // namespace engine

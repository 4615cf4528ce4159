#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The folder where the program keeps its persistent data: $XDG_DATA_HOME/<appName> when that
// variable holds an absolute path, else $HOME/.local/share/<appName>, else ./<appName>-data
// (relative to the working folder). Does not create it.
std::filesystem::path DefaultDataDirectory(std::string_view appName);

// Creates the folder and its missing parents. True when the folder exists afterwards;
// otherwise false with *error (when given) set.
bool EnsureDirectory(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

// A data file of the game that is missing, unreadable or invalid; the message names the file
// and what is wrong with it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace game

#pragma once

#include "game/Content/ContentError.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

namespace game {

// The file's JSON. Throws ContentError when the file cannot be opened or is not valid JSON.
nlohmann::json ParseJsonFile(const std::filesystem::path& file);

// read(the file's JSON), with the nlohmann::json::exception (a missing key, a wrong type) and
// std::invalid_argument (an invalid value) that it throws turned into a ContentError naming the file.
template <class Read>
auto ReadJsonFile(const std::filesystem::path& file, Read read) {
    const nlohmann::json root = ParseJsonFile(file);
    try {
        return read(root);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file, error.what());
    } catch (const std::invalid_argument& error) {
        throw ContentError(file, error.what());
    }
}

}  // namespace game

/*
 * Opens a file and parses its JSON, reporting a failed open and a syntax error alike as a
 * ContentError that names the file.
 */
#include "game/Content/JsonFile.h"

#include <fstream>

namespace game {

nlohmann::json ParseJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(file, "cannot open the file");
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file, std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace game

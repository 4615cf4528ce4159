/*
 * Reads the board catalog from a JSON file: Load parses the whole document, then hands each board
 * entry to the same reader, whether normal, bonus or alternate.
 */
#include "game/Content/BoardLayout.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace game {
namespace {

BoardLayout ReadBoard(const nlohmann::json& entry) {
    BoardLayout board;
    board.name = entry.value("name", std::string());
    board.difficulty = entry.value("difficulty", 1);
    // A missing list gives a board without holes, but a hole that is present must have x, s and
    // value: at() throws where value() would use a default. Coins follow the same rule.
    for (const nlohmann::json& hole : entry.value("holes", nlohmann::json::array()))
        board.holes.push_back({hole.at("x").get<float>(), hole.at("s").get<float>(), hole.at("value").get<int32_t>()});
    for (const nlohmann::json& coin : entry.value("coins", nlohmann::json::array()))
        board.coins.push_back({coin.at("x").get<float>(), coin.at("s").get<float>(), coin.at("value").get<int32_t>()});
    return board;
}

std::vector<BoardLayout> ReadBoards(const nlohmann::json& root, const char* key) {
    std::vector<BoardLayout> boards;
    for (const nlohmann::json& entry : root.value(key, nlohmann::json::array())) boards.push_back(ReadBoard(entry));
    return boards;
}

}  // namespace

BoardCatalog BoardCatalog::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot open {}", file.string()));
    try {
        const nlohmann::json root = nlohmann::json::parse(stream);
        BoardCatalog catalog;
        catalog.boards = ReadBoards(root, "boards");
        catalog.bonusBoards = ReadBoards(root, "bonusBoards");
        // Without this entry the catalog keeps an empty alternate board and a price of 0.
        if (auto alternate = root.find("alternateBoard"); alternate != root.end()) {
            catalog.alternateBoard = ReadBoard(*alternate);
            catalog.alternateBoardPrice = alternate->value("price", 0);
        }
        return catalog;
    } catch (const nlohmann::json::exception& error) {
        // Parse errors, missing keys and wrong types all arrive here and leave as one exception
        // type that names the file, so a caller never gets a half-filled catalog.
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

}  // namespace game

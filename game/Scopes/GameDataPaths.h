#pragma once

#include <filesystem>

namespace game {

// Where the game keeps what persists between runs ("Saves" lives below it).
struct GameDataPaths {
    std::filesystem::path persistentDataPath;
};

}  // namespace game

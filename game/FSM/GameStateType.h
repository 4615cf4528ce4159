#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The phases of the game. BonusGameStart and BonusLevelEnd have no state and are never entered.
enum class GameStateType : int32_t {
    MainMenu = 0,
    SearchPlayer = 1,
    Gameplay = 2,
    LevelEnd = 3,
    BonusGameStart = 4,
    BonusLevelEnd = 5,
};

// The value's name as written above ("MainMenu", ...); empty for a value outside the list.
constexpr std::string_view ToString(GameStateType type) {
    switch (type) {
        case GameStateType::MainMenu:
            return "MainMenu";
        case GameStateType::SearchPlayer:
            return "SearchPlayer";
        case GameStateType::Gameplay:
            return "Gameplay";
        case GameStateType::LevelEnd:
            return "LevelEnd";
        case GameStateType::BonusGameStart:
            return "BonusGameStart";
        case GameStateType::BonusLevelEnd:
            return "BonusLevelEnd";
    }
    return {};
}

}  // namespace game

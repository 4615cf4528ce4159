#pragma once

#include "game/UI/GameStateUI.h"

namespace game {

// The main menu's panel.
class MainMenuGameStateUI final : public GameStateUI {
public:
    explicit MainMenuGameStateUI(GameStateType state = GameStateType::MainMenu) : GameStateUI(state) {}
};

}  // namespace game

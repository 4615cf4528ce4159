#pragma once

#include "game/UI/BaseButton.h"

namespace game {

class GameFlow;

// The level end's continue button: back to the main menu.
class ContinueButton final : public BaseButton {
public:
    void Construct(GameFlow& gameFlow) { _gameFlow = &gameFlow; }

    void OnClick() override;

private:
    GameFlow* _gameFlow = nullptr;
};

}  // namespace game

#pragma once

#include "game/UI/GameStateUI.h"

#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class Text;
}

namespace game {

// The level end's panel. When shown it writes the result of the match just decided (the level-end
// state's Status) into its result label, if it has one.
class EndGameGameStateUI final : public GameStateUI {
public:
    static constexpr std::string_view WIN_TEXT = "YOU WIN";
    static constexpr std::string_view LOSE_TEXT = "YOU LOSE";

    explicit EndGameGameStateUI(GameStateType state = GameStateType::LevelEnd,
                                engine::Handle<engine::Text> resultText = {})
        : GameStateUI(state), _resultText(resultText) {}

    void OnEnterState() override;

private:
    engine::Handle<engine::Text> _resultText;  // null: no label
};

}  // namespace game

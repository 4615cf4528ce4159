#pragma once

#include "game/FSM/GameStateType.h"
#include "game/FSM/StateHooks.h"

#include "engine/scene/Component.h"

namespace game {

class GameFlow;
class State;

// A panel that belongs to one game state: its object is shown when the state is entered and
// hidden when it is left. It hides its object as soon as it is injected, so a panel is never
// seen before its state's first entry. The callbacks stay on the state for the panel's whole
// life and leave it when the panel is destroyed.
class GameStateUI : public engine::Component {
public:
    // state: the game state this panel belongs to.
    explicit GameStateUI(GameStateType state) : state(state) {}

    void Construct(GameFlow& gameFlow);

    virtual void OnEnterState();
    virtual void OnExitState();

    void OnDestroy() override;

    GameStateType StateType() const { return state; }

protected:
    // Null before injection.
    GameFlow* GetGameFlow() const { return _gameFlow; }
    void Show();
    void Hide();

private:
    GameStateType state;
    GameFlow* _gameFlow = nullptr;
    StateHooks _stateHooks;
};

}  // namespace game

#pragma once

#include "game/FSM/GameStateType.h"

#include "engine/core/Subscription.h"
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

    GameStateType StateType() const { return state; }

protected:
    // Set by injection, before any state callback.
    GameFlow* GetGameFlow() const { return _gameFlow; }
    void Show();
    void Hide();

private:
    GameStateType state;
    GameFlow* _gameFlow = nullptr;
    engine::Subscription _onEnter;  // from injection to destruction
    engine::Subscription _onExit;
};

}  // namespace game

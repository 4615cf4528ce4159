#pragma once

#include "game/Core/HandlerList.h"

namespace game {

// One state of a StateMachine. Other components hang callbacks on its lists directly:
//   state->OnEnter.Add(StateCallback::Bind<&ScoreManager::OnGameplayEnter>(*this));
// A callback runs only for changes made after it was added (see HandlerList for the rest).
class State {
public:
    using Callback = Delegate<void()>;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    HandlerList<void()> OnEnter;  // run when the state is entered, after it became current
    HandlerList<void()> OnExit;   // run when the state is left, while it is still current
};

using StateCallback = State::Callback;

}  // namespace game

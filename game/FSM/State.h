#pragma once

#include "engine/core/HandlerList.h"

namespace game {

// One state of a StateMachine. Other components hang callbacks on its lists directly, plainly or
// held by a subscription that takes the callback off again (see StateHooks):
//   state->OnEnter.Add(StateCallback::Bind<&ScoreManager::OnGameplayEnter>(*this));
//   _onGameplay = state->OnEnter.Subscribe(StateCallback::Bind<&ScoreManager::OnGameplayEnter>(*this));
// A callback runs only for changes made after it was added (see engine::HandlerList for the rest).
class State {
public:
    using Callback = engine::Delegate<void()>;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    engine::HandlerList<void()> OnEnter;  // run when the state is entered, after it became current
    engine::HandlerList<void()> OnExit;   // run when the state is left, while it is still current
};

using StateCallback = State::Callback;

}  // namespace game

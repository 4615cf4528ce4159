#pragma once

#include "game/FSM/GameFlow.h"
#include "game/FSM/State.h"

#include "engine/core/Subscription.h"

namespace game {

// A component's state callbacks, each held by the subscription that takes it off the state
// again. A component that hangs them while it is enabled resets its subscriptions when it is
// disabled; either way nothing is left on a state after the component is gone.
//   _onGameplay = StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
//                                     StateCallback::Bind<&X::OnGameplayEnter>(*this));
// A key without a state gives an empty subscription (GetState has logged the error line).
namespace StateHooks {

inline engine::Subscription OnEnter(GameFlow& flow, GameStateType key, StateCallback callback) {
    State* state = flow.Fsm().GetState(key);
    return state ? state->OnEnter.Subscribe(callback) : engine::Subscription();
}

inline engine::Subscription OnExit(GameFlow& flow, GameStateType key, StateCallback callback) {
    State* state = flow.Fsm().GetState(key);
    return state ? state->OnExit.Subscribe(callback) : engine::Subscription();
}

}  // namespace StateHooks

}  // namespace game

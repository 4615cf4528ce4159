#pragma once

#include "game/FSM/GameFlow.h"
#include "game/FSM/State.h"

#include <vector>

namespace game {

// The state callbacks that one component hangs on the game flow while it is enabled, taken off
// together: attach in OnEnable, DetachAll in OnDisable.
//   _stateHooks.OnEnter(*_gameFlow, GameStateType::Gameplay, StateCallback::Bind<&X::OnGameplayEnter>(*this));
// The flow must outlive the hooks' attachment (it is a root-scope service).
class StateHooks {
public:
    void OnEnter(GameFlow& flow, GameStateType state, StateCallback callback) {
        Attach(flow, state, &State::OnEnter, callback);
    }
    void OnExit(GameFlow& flow, GameStateType state, StateCallback callback) {
        Attach(flow, state, &State::OnExit, callback);
    }

    // Removes every attached callback, the last attached first.
    void DetachAll() {
        for (auto hook = _hooks.rbegin(); hook != _hooks.rend(); ++hook)
            (hook->state->*hook->list).Remove(hook->callback);
        _hooks.clear();
    }

    bool IsAttached() const { return !_hooks.empty(); }

private:
    using CallbackList = HandlerList<void()> State::*;

    struct Hook {
        State* state;
        CallbackList list;
        StateCallback callback;
    };

    void Attach(GameFlow& flow, GameStateType key, CallbackList list, StateCallback callback) {
        State* state = flow.Fsm().GetState(key);
        if (!state) return;
        (state->*list).Add(callback);
        _hooks.push_back({state, list, callback});
    }

    std::vector<Hook> _hooks;
};

}  // namespace game

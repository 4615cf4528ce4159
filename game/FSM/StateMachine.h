#pragma once

#include "engine/core/FlagScope.h"
#include "engine/core/HandlerList.h"
#include "engine/platform/Log.h"
#include "game/FSM/State.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// A state machine keyed by an enumeration. It checks no transition: any key that has a state can
// be requested from any state. Key names in log lines come from a ToString(TKey) found by
// argument-dependent lookup (the number when there is none, or it answers empty).
//
// One change, all inside ChangeState: previous key noted, exit callbacks of the old state (it is
// still current), switch of state and key, enter callbacks of the new state, then OnStateChanged
// with (previous key, new key). A change requested from an enter callback or from OnStateChanged
// runs at once, nested. A change requested from an exit callback is rejected with an error line
// and changes nothing. A callback that throws stops the change where it is; the exception
// reaches the caller of ChangeState. Main thread only.
template <class TKey>
requires std::is_enum_v<TKey>
class StateMachine {
public:
    using ChangeCallback = engine::Delegate<void(TKey previous, TKey current)>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The key of the current state; the zero value before the first change.
    TKey CurrentState() const { return _currentStateKey; }
    // The key that was current before the last change; the zero value before the first change.
    TKey PreviousState() const { return _previousStateKey; }

    // Enters state under key; a second state for a key replaces the first. A replaced state is
    // kept alive (its callbacks no longer run once it is left) for as long as the machine, so
    // that a replacement made from one of its callbacks is safe. state must not be null.
    void AddState(TKey key, std::unique_ptr<State> state) {
        if (!state) throw std::invalid_argument("StateMachine::AddState: state is null");
        std::unique_ptr<State>& slot = _states[key];
        if (slot) _replacedStates.push_back(std::move(slot));
        slot = std::move(state);
    }

    void ChangeState(TKey key) {
        if (_isLeaving) {
            engine::Log::Error(fmt::format("State change to {0} requested while leaving {1} was rejected", KeyName(key),
                                           KeyName(_currentStateKey)));
            return;
        }
        State* next = GetState(key);
        if (!next) {
            engine::Log::Error("New state is null");
            return;
        }
        if (IsInState(key)) return;

        _previousStateKey = _currentStateKey;
        if (_currentState) {
            engine::FlagScope leaving(_isLeaving);
            _currentState->OnExit.Invoke();
        }
        _currentState = next;
        _currentStateKey = key;
        next->OnEnter.Invoke();
        OnStateChanged.Invoke(_previousStateKey, _currentStateKey);
    }

    bool HasState(TKey key) const { return _states.contains(key); }

    // False while no state is current.
    bool IsInState(TKey key) const { return _currentState != nullptr && _currentStateKey == key; }

    // The state held for key, owned by the machine; null, with the error line
    // "State is not found:{key}", when there is none.
    State* GetState(TKey key) const {
        auto found = _states.find(key);
        if (found == _states.end()) {
            engine::Log::Error(fmt::format("State is not found:{0}", KeyName(key)));
            return nullptr;
        }
        return found->second.get();
    }

    // As GetState, and null too when the state is not a TState.
    template <class TState>
    TState* GetState(TKey key) const {
        return dynamic_cast<TState*>(GetState(key));
    }

    void RevertToPreviousState() { ChangeState(_previousStateKey); }

    // Run at the end of every change with (previous key, new key).
    engine::HandlerList<void(TKey, TKey)> OnStateChanged;

private:
    static std::string KeyName(TKey key) {
        if constexpr (requires { ToString(key); }) {
            std::string name(ToString(key));
            if (!name.empty()) return name;
        }
        return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    }

    State* _currentState = nullptr;  // null before the first change
    TKey _currentStateKey{};
    TKey _previousStateKey{};
    std::map<TKey, std::unique_ptr<State>> _states;
    std::vector<std::unique_ptr<State>> _replacedStates;
    bool _isLeaving = false;  // true while the exit callbacks of a change run
};

}  // namespace game

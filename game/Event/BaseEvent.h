#pragma once

#include "game/Core/HandlerList.h"

#include <concepts>

namespace game {

// The base of every event class: the single instance of an event class holds the list of that
// event's listeners. Listeners get the argument record by const reference for the length of the
// call; a listener that wants to keep it copies it.
//
// Two groups of listeners: the normal ones, then the late ones, each in the order of adding. A
// late listener runs after every normal listener of the same delivery, whatever the order of
// subscription; use it only where a handler must see the event after everyone else. Each group
// runs over its list as it stands when the group begins, so a late listener added by a normal
// one is called in the same delivery.
template <class TArgs>
class BaseEvent {
public:
    using Args = TArgs;
    using Handler = Delegate<void(const TArgs&)>;

    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;
    virtual ~BaseEvent() = default;

    // Delivers args to the normal listeners, then to the late ones.
    virtual void Invoke(const TArgs& args) {
        _listeners.Invoke(args);
        _lateListeners.Invoke(args);
    }
    virtual void AddListener(Handler handler) { _listeners.Add(handler); }
    virtual void RemoveListener(Handler handler) { _listeners.Remove(handler); }
    virtual void AddLateListener(Handler handler) { _lateListeners.Add(handler); }
    virtual void RemoveLateListener(Handler handler) { _lateListeners.Remove(handler); }

    size_t ListenerCount() const { return _listeners.Count(); }
    size_t LateListenerCount() const { return _lateListeners.Count(); }

private:
    HandlerList<void(const TArgs&)> _listeners;
    HandlerList<void(const TArgs&)> _lateListeners;
};

// An event class: derived from BaseEvent over its argument record.
template <class TEvent>
concept EventClass = std::derived_from<TEvent, BaseEvent<typename TEvent::Args>>;

}  // namespace game

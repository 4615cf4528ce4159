#pragma once

#include "engine/core/HandlerList.h"

#include <concepts>

namespace game {

// The base of every event class: the single instance of an event class holds the list of that
// event's listeners. Listeners get the argument record by const reference for the length of the
// call; a listener that wants to keep it copies it.
//
// Two groups of listeners: the normal ones, then the late ones, each in the order of adding. A
// late listener runs after every normal listener of the same delivery, whatever the order of
// subscription; use it only where a handler must see the event after everyone else. A delivery
// runs over both groups as they stood when it began: a listener of either group added during
// it first runs in the next delivery, one removed during it still runs in this one.
//
// AddListener and AddLateListener return the subscription that removes the listener again.
template <class TArgs>
class BaseEvent {
public:
    using Args = TArgs;
    using Handler = engine::Delegate<void(const TArgs&)>;

    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;
    virtual ~BaseEvent() = default;

    // Delivers args to the normal listeners, then to the late ones.
    virtual void Invoke(const TArgs& args) {
        const typename List::Snapshot listeners = _listeners.TakeSnapshot();
        const typename List::Snapshot lateListeners = _lateListeners.TakeSnapshot();
        listeners.Invoke(args);
        lateListeners.Invoke(args);
    }
    virtual engine::Subscription AddListener(Handler handler) { return _listeners.Subscribe(handler); }
    virtual void RemoveListener(Handler handler) { _listeners.Remove(handler); }
    virtual engine::Subscription AddLateListener(Handler handler) { return _lateListeners.Subscribe(handler); }
    virtual void RemoveLateListener(Handler handler) { _lateListeners.Remove(handler); }

    size_t ListenerCount() const { return _listeners.Count(); }
    size_t LateListenerCount() const { return _lateListeners.Count(); }

private:
    using List = engine::HandlerList<void(const TArgs&)>;

    List _listeners;
    List _lateListeners;
};

// An event class: derived from BaseEvent over its argument record.
template <class TEvent>
concept EventClass = std::derived_from<TEvent, BaseEvent<typename TEvent::Args>>;

}  // namespace game

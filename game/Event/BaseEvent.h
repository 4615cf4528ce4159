#pragma once

#include "game/Core/HandlerList.h"

#include <concepts>

namespace game {

// The base of every event class: the single instance of an event class holds the list of that
// event's listeners. Listeners get the argument record by const reference for the length of the
// call; a listener that wants to keep it copies it.
template <class TArgs>
class BaseEvent {
public:
    using Args = TArgs;
    using Handler = Delegate<void(const TArgs&)>;

    BaseEvent() = default;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;
    virtual ~BaseEvent() = default;

    // Delivers args to the listeners in the list as it stands now, in the order of adding.
    virtual void Invoke(const TArgs& args) { _listeners.Invoke(args); }
    virtual void AddListener(Handler handler) { _listeners.Add(handler); }
    virtual void RemoveListener(Handler handler) { _listeners.Remove(handler); }

    size_t ListenerCount() const { return _listeners.Count(); }

private:
    HandlerList<void(const TArgs&)> _listeners;
};

// An event class: derived from BaseEvent over its argument record.
template <class TEvent>
concept EventClass = std::derived_from<TEvent, BaseEvent<typename TEvent::Args>>;

}  // namespace game

#pragma once

#include "game/Event/BaseEvent.h"
#include "game/Event/detail/EventClassInfo.h"

namespace game {

// The event bus as components see it: synchronous publish and subscribe by event class.
// Publish delivers the record to every listener of TEvent, in subscription order, before it
// returns; nothing is queued. Handlers are bound to their object (see engine::Delegate).
//
// Subscribe returns the subscription that unsubscribes the handler when it is destroyed or
// reset; a component holds it as a member, so that none of its handlers outlives it:
//   _levelStart = events.Subscribe<LevelStartEvent, &ScoreUIManager::OnLevelStart>(*this);
//   _levelStart.Reset();  // or let the component's destruction end it
//   events.Publish<LevelStartEvent>({.LevelNumber = 0});
// Unsubscribe takes a handler off by equality, whoever subscribed it: the last equal handler
// goes, and a subscription of that handler then removes nothing more unless it was added twice.
//
// SubscribeLast / UnsubscribeLast manage a second group of listeners that a delivery reaches
// after all of the first, for a handler that must run after every other one (see BaseEvent).
//
// A handler that throws ends the delivery and the exception leaves Publish. Main thread only.
class IEventAggregator {
public:
    virtual ~IEventAggregator() = default;

    template <EventClass TEvent>
    engine::Subscription Subscribe(typename TEvent::Handler handler) {
        return Instance<TEvent>().AddListener(handler);
    }

    // Method is a member function of T (or of a base of T) taking the event's argument record.
    template <EventClass TEvent, auto Method, class T>
    engine::Subscription Subscribe(T& target) {
        return Subscribe<TEvent>(TEvent::Handler::template Bind<Method>(target));
    }

    // Removes the last subscribed handler equal to handler; nothing when none is.
    template <EventClass TEvent>
    void Unsubscribe(typename TEvent::Handler handler) {
        Instance<TEvent>().RemoveListener(handler);
    }

    template <EventClass TEvent, auto Method, class T>
    void Unsubscribe(T& target) {
        Unsubscribe<TEvent>(TEvent::Handler::template Bind<Method>(target));
    }

    // A late listener: it runs after every listener added with Subscribe, in each delivery of
    // TEvent. Same list rules as Subscribe, in a list of its own.
    template <EventClass TEvent>
    engine::Subscription SubscribeLast(typename TEvent::Handler handler) {
        return Instance<TEvent>().AddLateListener(handler);
    }

    template <EventClass TEvent, auto Method, class T>
    engine::Subscription SubscribeLast(T& target) {
        return SubscribeLast<TEvent>(TEvent::Handler::template Bind<Method>(target));
    }

    // Removes the last late listener equal to handler; a handler added with Subscribe is not
    // touched.
    template <EventClass TEvent>
    void UnsubscribeLast(typename TEvent::Handler handler) {
        Instance<TEvent>().RemoveLateListener(handler);
    }

    template <EventClass TEvent, auto Method, class T>
    void UnsubscribeLast(T& target) {
        UnsubscribeLast<TEvent>(TEvent::Handler::template Bind<Method>(target));
    }

    template <EventClass TEvent>
    void Publish(const typename TEvent::Args& args) {
        Instance<TEvent>().Invoke(args);
    }

protected:
    // The single instance of an event class, found or made at its first use and kept for the
    // whole run. Throws when the instance cannot be obtained (an unregistered event class).
    virtual void* GetOrCreateEventInstance(const detail::EventClassInfo& eventClass) = 0;

private:
    template <EventClass TEvent>
    TEvent& Instance() {
        return *static_cast<TEvent*>(GetOrCreateEventInstance(detail::EventClassInfo::Of<TEvent>()));
    }
};

}  // namespace game

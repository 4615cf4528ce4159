#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Subscription.h"
#include "engine/core/detail/SharedList.h"

#include <cassert>
#include <cstddef>
#include <span>
#include <type_traits>

namespace engine {

// The ordered handler list behind widget notifications, event listeners, state callbacks and
// query handlers.
// - Add appends (a handler added twice runs twice); Remove drops the last equal handler.
// - Subscribe adds and returns the subscription that removes the handler again.
// - The list is never changed in place: a run calls exactly the handlers that were in the list
//   when it began, in the order of adding, so handlers may add or remove handlers (themselves
//   included) while it runs; such changes hold from the next run on.
// - A handler that throws ends the run; the exception reaches the caller and the list stays.
// - Running allocates nothing; only adding and removing build a new list.
// Main thread only. Subscriptions may outlive the list: it forgets them when it goes.
template <class R, class... Args>
class HandlerList<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    // The handlers of a list as they stood when it was taken; later changes leave it as it is.
    class Snapshot {
    public:
        // Calls every handler in the order they were added. With a result type, returns the
        // last handler's answer (the earlier answers are dropped); the snapshot must then not
        // be empty.
        R Invoke(Args... args) const {
            std::span<const Handler> handlers = _handlers.Items();
            if constexpr (std::is_void_v<R>) {
                for (const Handler& handler : handlers) handler(args...);
            } else {
                assert(!handlers.empty());
                for (size_t i = 0; i + 1 < handlers.size(); ++i) handlers[i](args...);
                return handlers.back()(args...);
            }
        }

        bool IsEmpty() const { return _handlers.IsEmpty(); }

    private:
        friend class HandlerList;
        explicit Snapshot(const detail::SharedList<Handler>& handlers) : _handlers(handlers) {}

        detail::SharedList<Handler> _handlers;
    };

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // An empty handler is ignored.
    void Add(Handler handler) {
        if (handler) _handlers = _handlers.Appended(handler);
    }

    // Removes the last handler equal to handler; nothing when none is equal.
    void Remove(Handler handler) { _handlers = _handlers.WithoutLast(handler); }

    // Add, and the subscription that removes the handler when it is destroyed or reset. An empty
    // handler is ignored and gives an empty subscription.
    Subscription Subscribe(Handler handler) {
        if (!handler) return Subscription();
        Add(handler);
        return Subscription(_subscriptions, this, &RemoveErased, handler._target,
                            reinterpret_cast<Subscription::Function>(handler._function));
    }

    Snapshot TakeSnapshot() const { return Snapshot(_handlers); }

    // TakeSnapshot().Invoke(args...): with a result type the list must not be empty.
    R Invoke(Args... args) const { return TakeSnapshot().Invoke(args...); }

    size_t Count() const { return _handlers.Size(); }
    bool IsEmpty() const { return _handlers.IsEmpty(); }

private:
    static void RemoveErased(void* list, const void* target, Subscription::Function function) {
        static_cast<HandlerList*>(list)->Remove(
            Handler(target, reinterpret_cast<typename Handler::Function>(function)));
    }

    detail::SharedList<Handler> _handlers;
    detail::SubscriptionRegistry _subscriptions;
};

}  // namespace engine

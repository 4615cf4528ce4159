#pragma once

#include "game/Core/Delegate.h"
#include "game/Core/detail/SharedList.h"

#include <cassert>
#include <cstddef>
#include <span>
#include <type_traits>

namespace game {

template <class Signature>
class HandlerList;

// The ordered handler list behind event listeners, state callbacks and query handlers.
// - Add appends (a handler added twice runs twice); Remove drops the last equal handler.
// - The list is never changed in place: a run calls exactly the handlers that were in the list
//   when it began, so handlers may add or remove handlers (themselves included) while it runs;
//   such changes hold from the next run on.
// - A handler that throws ends the run; the exception reaches the caller and the list stays.
// - Running allocates nothing; only Add and Remove build a new list.
// Main thread only.
template <class R, class... Args>
class HandlerList<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    // An empty handler is ignored.
    void Add(Handler handler) {
        if (handler) _handlers = _handlers.Appended(handler);
    }

    // Removes the last handler equal to handler; nothing when none is equal.
    void Remove(Handler handler) { _handlers = _handlers.WithoutLast(handler); }

    // Calls every handler in the order they were added. With a result type, returns the last
    // handler's answer (the earlier answers are dropped); the list must then not be empty.
    R Invoke(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            if (_handlers.IsEmpty()) return;
            detail::SharedList<Handler> running = _handlers;
            for (const Handler& handler : running.Items()) handler(args...);
        } else {
            assert(!_handlers.IsEmpty());
            detail::SharedList<Handler> running = _handlers;
            std::span<const Handler> handlers = running.Items();
            for (size_t i = 0; i + 1 < handlers.size(); ++i) handlers[i](args...);
            return handlers.back()(args...);
        }
    }

    size_t Count() const { return _handlers.Size(); }
    bool IsEmpty() const { return _handlers.IsEmpty(); }

private:
    detail::SharedList<Handler> _handlers;
};

}  // namespace game

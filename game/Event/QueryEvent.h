#pragma once

#include "engine/core/HandlerList.h"

namespace game {

// A standalone question with its own answerers, outside the query bus: every registered handler
// runs, in registration order, and the last answer is returned; with no handler the answer is a
// value-initialised TResponse.
template <class TRequest, class TResponse>
class QueryEvent {
public:
    using Handler = engine::Delegate<TResponse(const TRequest&)>;

    void RegisterHandler(Handler handler) { _handlers.Add(handler); }
    void UnregisterHandler(Handler handler) { _handlers.Remove(handler); }

    TResponse Invoke(const TRequest& request) const {
        if (_handlers.IsEmpty()) return TResponse{};
        return _handlers.Invoke(request);
    }

private:
    engine::HandlerList<TResponse(const TRequest&)> _handlers;
};

}  // namespace game

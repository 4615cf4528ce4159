/*
 * Finds an event class's instance by its index in a flat cache; a miss resolves or creates it once
 * and stores the raw pointer.
 */
#include "game/Event/EventAggregator.h"

#include <atomic>

namespace game {

namespace detail {
size_t NextEventClassIndex() {
    // Only the uniqueness of the numbers matters, so relaxed ordering is enough.
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

void* EventAggregator::GetOrCreateEventInstance(const detail::EventClassInfo& eventClass) {
    if (eventClass.Index < _eventCache.size()) {
        if (void* instance = _eventCache[eventClass.Index]) return instance;
    }
    return CreateEventInstance(eventClass);
}

void* EventAggregator::CreateEventInstance(const detail::EventClassInfo& eventClass) {
    void* instance = nullptr;
    if (_container) {
        // A resolution failure leaves the cache untouched and reaches the caller.
        instance = eventClass.Resolve(*_container);
    } else {
        // _ownEvents keeps the instance alive, as the cache holds only a bare pointer.
        _ownEvents.push_back(eventClass.Create());
        instance = _ownEvents.back().get();
    }
    // Index 5 with a cache of 2 grows it to 6, leaving the skipped slots null.
    if (eventClass.Index >= _eventCache.size()) _eventCache.resize(eventClass.Index + 1, nullptr);
    _eventCache[eventClass.Index] = instance;
    return instance;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;  // 0 is never issued

// The callbacks of one widget notification (a click, a changed value). Listeners run in the
// order they were added. During Invoke a listener may add or remove listeners, itself included:
// a removed listener is not called again, and one added during the delivery first runs at the
// next Invoke.
template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    ListenerId AddListener(Callback callback) { return AddListener(nullptr, std::move(callback)); }
    // `owner` only identifies the listener for RemoveListener(owner); it is never dereferenced.
    ListenerId AddListener(const void* owner, Callback callback) {
        const ListenerId id = ++_lastId;
        _entries.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(callback), false}));
        return id;
    }

    void RemoveListener(ListenerId id) {
        Remove([id](const Entry& entry) { return entry.id == id; });
    }
    // Removes every listener added with this owner.
    void RemoveListener(const void* owner) {
        if (owner) Remove([owner](const Entry& entry) { return entry.owner == owner; });
    }
    void RemoveAllListeners() {
        Remove([](const Entry&) { return true; });
    }

    size_t Count() const {
        size_t count = 0;
        for (const auto& entry : _entries) count += entry->removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args) {
        DeliveryScope scope(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries live on the heap, so the one running stays put if the list grows.
            Entry& entry = *_entries[i];
            if (!entry.removed) entry.callback(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Callback callback;
        bool removed;  // true once removed; erased when no delivery is running
    };

    // Counts nested deliveries, also when a callback throws.
    struct DeliveryScope {
        explicit DeliveryScope(ListenerList& list) : list(list) { ++list._invokeDepth; }
        ~DeliveryScope() {
            if (--list._invokeDepth == 0) list.EraseRemoved();
        }
        ListenerList& list;
    };

    template <class Match>
    void Remove(Match match) {
        for (auto& entry : _entries)
            if (match(*entry)) entry->removed = true;
        // A running callback must not be destroyed under itself: erase only outside deliveries.
        if (_invokeDepth == 0) EraseRemoved();
    }

    void EraseRemoved() {
        std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    ListenerId _lastId = 0;
    int _invokeDepth = 0;
};

}  // namespace engine

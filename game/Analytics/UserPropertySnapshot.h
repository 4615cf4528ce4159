#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// User properties in the order of their first setting, shared copy-on-write: an event keeps the
// snapshot of its moment for the thread that writes it, and a setting that changes nothing
// copies nothing. A change copies the values but not the keys, which live in a store that only
// grows and that every snapshot keeps alive. Set and Share on the main thread; a shared
// snapshot is read-only and may be read on any thread.
template <class Value>
class UserPropertySnapshot {
public:
    struct Snapshot {
        std::shared_ptr<const std::deque<std::string>> keyStore;  // owns the keys pointed to
        std::vector<std::pair<const std::string*, Value>> entries;
    };

    UserPropertySnapshot()
        : _keys(std::make_shared<std::deque<std::string>>()), _snapshot(std::make_shared<Snapshot>()) {
        _snapshot->keyStore = _keys;
    }

    // Same as the stored value (equal(stored, value)): nothing. Otherwise stores make(value).
    template <class Given, class Equal, class Make>
    void Set(std::string_view key, const Given& value, Equal&& equal, Make&& make) {
        const size_t index = Find(key);
        auto& entries = _snapshot->entries;
        if (index < entries.size() && equal(entries[index].second, value)) return;
        // Appending to the deque leaves the keys other threads read where they are.
        if (_snapshot.use_count() > 1) _snapshot = std::make_shared<Snapshot>(*_snapshot);
        if (index < _snapshot->entries.size()) {
            _snapshot->entries[index].second = make(value);
        } else {
            _snapshot->entries.emplace_back(&_keys->emplace_back(key), make(value));
        }
    }

    std::shared_ptr<const Snapshot> Share() const { return _snapshot; }

private:
    // The properties are sent in one fixed order, so the entry after the last one found is
    // tried first.
    size_t Find(std::string_view key) {
        const auto& entries = _snapshot->entries;
        const size_t hint = _lastFound + 1;
        if (hint < entries.size() && *entries[hint].first == key) return _lastFound = hint;
        for (size_t i = 0; i < entries.size(); ++i)
            if (*entries[i].first == key) return _lastFound = i;
        return entries.size();
    }

    std::shared_ptr<std::deque<std::string>> _keys;
    std::shared_ptr<Snapshot> _snapshot;
    size_t _lastFound = static_cast<size_t>(-1);
};

}  // namespace game

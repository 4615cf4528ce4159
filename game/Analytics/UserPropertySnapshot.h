#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// User properties in the order of their first setting, shared copy-on-write: an event keeps the
// snapshot of its moment for the thread that writes it, and a setting that changes nothing
// copies nothing. Set and Share on the main thread; a shared snapshot is read-only.
template <class Value>
class UserPropertySnapshot {
public:
    using Entries = std::vector<std::pair<std::string, Value>>;

    UserPropertySnapshot() : _entries(std::make_shared<Entries>()) {}

    // Same as the stored value: nothing. Comparable with Value through Equal(stored, value).
    template <class Given, class Equal, class Make>
    void Set(std::string_view key, const Given& value, Equal&& equal, Make&& make) {
        Entries& entries = *_entries;
        const size_t index = Find(entries, key);
        if (index < entries.size() && equal(entries[index].second, value)) return;
        if (_entries.use_count() > 1) _entries = std::make_shared<Entries>(*_entries);
        if (index < _entries->size()) {
            (*_entries)[index].second = make(value);
        } else {
            _entries->emplace_back(std::string(key), make(value));
        }
    }

    std::shared_ptr<const Entries> Share() const { return _entries; }

private:
    // The properties are sent in one fixed order, so the entry after the last one found is
    // tried first.
    size_t Find(const Entries& entries, std::string_view key) {
        const size_t hint = _lastFound + 1;
        if (hint < entries.size() && entries[hint].first == key) return _lastFound = hint;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == key) return _lastFound = i;
        return entries.size();
    }

    std::shared_ptr<Entries> _entries;
    size_t _lastFound = static_cast<size_t>(-1);
};

}  // namespace game

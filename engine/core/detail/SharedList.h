#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::detail {

// An immutable array shared by reference count. Copying a SharedList copies a pointer; making a
// changed list allocates a new array and leaves every existing copy as it was. Main thread only:
// the count is a plain integer.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(const SharedList& other) : _block(other._block) { Retain(); }
    SharedList(SharedList&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~SharedList() { Release(); }

    std::span<const T> Items() const { return _block ? std::span<const T>(_block->items) : std::span<const T>(); }
    size_t Size() const { return _block ? _block->items.size() : 0; }
    bool IsEmpty() const { return _block == nullptr; }

    // This list followed by item.
    SharedList Appended(const T& item) const {
        std::vector<T> items(Items().begin(), Items().end());
        items.push_back(item);
        return SharedList(std::move(items));
    }

    // This list without its last element equal to item; this very list when none is equal.
    SharedList WithoutLast(const T& item) const {
        std::span<const T> items = Items();
        auto last = std::find(items.rbegin(), items.rend(), item);
        if (last == items.rend()) return *this;
        size_t index = static_cast<size_t>(items.rend() - last) - 1;
        std::vector<T> kept;
        kept.reserve(items.size() - 1);
        kept.insert(kept.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(index));
        kept.insert(kept.end(), items.begin() + static_cast<std::ptrdiff_t>(index) + 1, items.end());
        return SharedList(std::move(kept));
    }

private:
    struct Block {
        size_t references;
        std::vector<T> items;  // never empty: the empty list has no block
    };

    explicit SharedList(std::vector<T> items) {
        if (!items.empty()) _block = new Block{1, std::move(items)};
    }

    void Retain() const {
        if (_block) ++_block->references;
    }
    void Release() {
        if (_block && --_block->references == 0) delete _block;
        _block = nullptr;
    }

    Block* _block = nullptr;
};

}  // namespace engine::detail

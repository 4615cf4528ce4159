#pragma once

#include "engine/core/HandlerList.h"

#include <cstdint>

namespace game {

// A list that comes to rest with one of its items at a fixed position.
class ISnap {
public:
    virtual ~ISnap() = default;

    // The item at rest or easing into place; -1 for an empty list.
    virtual int32_t SnappedIndex() const = 0;
    // Runs with the stored index every time the index is set.
    virtual engine::HandlerList<void(int32_t)>& OnSnappedIndexUpdated() = 0;
};

}  // namespace game

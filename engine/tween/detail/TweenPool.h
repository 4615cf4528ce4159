#pragma once

#include "engine/tween/detail/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::detail {

// Index plus generation; generation 0 is the null id.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

// Point: a callback at a time; later joins keep to the last tween placed.
enum class SequencePlacement { Append, Join, Insert, Point };

// Owns every tween, top-level or inside a sequence, in generation-checked slots. A tween's
// memory outlives its release until no tween code is running, so a callback may kill the tween
// that is calling it.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    TweenId Add(std::unique_ptr<TweenCore> core);
    TweenCore* Find(TweenId id) const;

    void Tick(float gameDeltaSeconds, float realDeltaSeconds);
    // Top-level only; complete: jump to the end (an endless tween to the end of its current
    // loop) and run OnComplete, unless its target is gone.
    void Kill(TweenId id, bool complete);
    void KillTweensOf(const Object& target, bool complete);

    // False (with a warning) unless both are top-level and not started, and distinct.
    bool AddToSequence(TweenId sequence, TweenId child, SequencePlacement placement, double atSeconds);

    size_t ActiveCount() const;

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };

    void CompleteNow(TweenCore& core);
    void Release(uint32_t index);
    void FlushIfIdle();

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<TweenId> _topLevel;  // in start order; may hold stale ids until the next Tick
    std::vector<TweenId> _ticking;   // the top-level tweens of the running Tick, storage kept
    std::vector<std::unique_ptr<TweenCore>> _released;
    int _depth = 0;  // > 0 while tween code runs
};

}  // namespace engine::detail

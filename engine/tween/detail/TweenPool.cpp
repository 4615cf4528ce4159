/*
 * Stores tweens in reusable slots and advances the top-level ones on each Tick, while sequences
 * advance their own children. User callbacks can re-enter the pool at nearly every step, so ids
 * are looked up again after callbacks, loops run over copied id lists, and released cores wait in
 * a list until the depth counter is back to 0.
 */
#include "engine/tween/detail/TweenPool.h"

#include "engine/core/FlagScope.h"
#include "engine/platform/Log.h"
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr double END_SNAP_SECONDS = 1e-6;

}  // namespace

// Growing the slot vector moves the slots but not the cores they point to, so TweenCore pointers
// held by sequences stay valid.
TweenId TweenPool::Add(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].core = std::move(core);
    TweenId id{index, _slots[index].generation};
    _topLevel.push_back(id);
    return id;
}

TweenCore* TweenPool::Find(TweenId id) const {
    if (id.generation == 0 || id.index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[id.index];
    // A reused slot has a newer generation, so an old id finds nothing instead of the new tween.
    return slot.generation == id.generation ? slot.core.get() : nullptr;
}

void TweenPool::Release(uint32_t index) {
    Slot& slot = _slots[index];
    if (!slot.core) return;
    std::unique_ptr<TweenCore> core = std::move(slot.core);
    // Wrapping past the largest value skips 0, which is reserved for the null id.
    if (++slot.generation == 0) slot.generation = 1;
    _freeSlots.push_back(index);
    if (core->IsSequence())
        for (const auto& child : static_cast<SequenceCore&>(*core).Children()) Release(child.slot);
    // The core may be the one whose callback is running now, so it is kept until FlushIfIdle.
    _released.push_back(std::move(core));
}

void TweenPool::FlushIfIdle() {
    if (_depth == 0) _released.clear();
}

void TweenPool::CompleteNow(TweenCore& core) {
    if (core.TargetGone()) return;
    FlagScope busy(core.busy);
    if (core.IsEndless()) {
        // An endless tween has an infinite full duration, so Goto cannot detect its arrival and
        // OnComplete is called here. With 2 s loops and 4.5 s elapsed, it jumps to 6.
        core.elapsed = core.EndOfLegAt(core.elapsed);
        core.Goto(core.elapsed);
        if (core.onComplete) core.onComplete();
    } else {
        core.elapsed = core.FullDuration();
        core.Goto(core.elapsed);
    }
}

void TweenPool::Kill(TweenId id, bool complete) {
    TweenCore* core = Find(id);
    if (!core) return;
    if (core->parent != NO_PARENT) {
        Log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    // The tween is inside its own Goto, which must not be entered again. The request is only
    // noted; the Tick or Kill that is running it finishes the job.
    if (complete && core->busy) {
        core->completeRequested = true;
        return;
    }
    ++_depth;
    if (complete) CompleteNow(*core);
    // OnComplete may already have killed this tween and a new one may have taken the slot, so
    // release only if the id still leads to the same core.
    if (Find(id) == core) Release(id.index);
    --_depth;
    FlushIfIdle();
}

void TweenPool::KillTweensOf(const Object& target, bool complete) {
    // Ids are collected first because completing a tween can run callbacks that add to _topLevel.
    std::vector<TweenId> matching;
    for (TweenId id : _topLevel) {
        TweenCore* core = Find(id);
        if (core && core->parent == NO_PARENT && core->hasTarget && core->target.Get() == &target)
            matching.push_back(id);
    }
    for (TweenId id : matching) Kill(id, complete);
}

bool TweenPool::AddToSequence(TweenId sequence, TweenId child, SequencePlacement placement, double atSeconds) {
    TweenCore* owner = Find(sequence);
    TweenCore* core = Find(child);
    bool usable = owner && core && owner != core && owner->IsSequence() && owner->parent == NO_PARENT &&
                  core->parent == NO_PARENT && !owner->HasStarted() && !core->HasStarted();
    if (!usable) {
        Log::Warning("Only a tween that has not started can join a sequence that has not started");
        return false;
    }
    // An infinite child would make the sequence's length infinite, leaving no place for a later
    // Append.
    if (core->loops < 0) {
        Log::Warning("An endless tween inside a sequence plays once");
        core->loops = 1;
    }
    // The id stays in _topLevel for now; a set parent makes Tick pass over it, and the cleanup at
    // the end of Tick removes it.
    core->parent = sequence.index;
    auto& owning = static_cast<SequenceCore&>(*owner);
    switch (placement) {
        case SequencePlacement::Append:
            owning.Append(*core, child.index);
            break;
        case SequencePlacement::Join:
            owning.Join(*core, child.index);
            break;
        case SequencePlacement::Insert:
            owning.Insert(atSeconds, *core, child.index);
            break;
        case SequencePlacement::Point:
            owning.Insert(atSeconds, *core, child.index, false);
            break;
    }
    return true;
}

size_t TweenPool::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_topLevel.begin(), _topLevel.end(), [&](TweenId id) {
        TweenCore* core = Find(id);
        return core && core->parent == NO_PARENT;
    }));
}

void TweenPool::Tick(float gameDeltaSeconds, float realDeltaSeconds) {
    ++_depth;
    // Tweens made during this tick start with the next one.
    _ticking.assign(_topLevel.begin(), _topLevel.end());
    for (TweenId id : _ticking) {
        TweenCore* core = Find(id);
        if (!core || core->parent != NO_PARENT) continue;
        // Checked before Goto, so neither setter nor callbacks run once the target is gone.
        if (core->TargetGone()) {
            Release(id.index);
            continue;
        }
        float dt = core->unscaledTime ? realDeltaSeconds : gameDeltaSeconds;
        if (dt > 0.0f) core->elapsed += dt;
        // Float frame deltas that sum a hair short of the end still finish on time.
        if (core->FullDuration() - core->elapsed < END_SNAP_SECONDS) core->elapsed = core->FullDuration();
        {
            FlagScope busy(core->busy);
            core->Goto(core->elapsed);
        }
        if (Find(id) != core) continue;  // killed by its own callback
        // A Kill with complete came from the tween's own callback. If elapsed is already at the
        // end, Goto has run OnComplete and a second jump is not needed.
        if (core->completeRequested && core->elapsed < core->FullDuration()) CompleteNow(*core);
        if (core->completeRequested || core->elapsed >= core->FullDuration()) Release(id.index);
    }
    // Erasing waits until the loop is over and keeps the remaining tweens in start order.
    std::erase_if(_topLevel, [&](TweenId id) {
        TweenCore* core = Find(id);
        return !core || core->parent != NO_PARENT;
    });
    --_depth;
    FlushIfIdle();
}

}  // namespace engine::detail

/*
 * Changes a tween through its id and a weak pointer to the pool, so a handle does not keep the
 * pool alive. Each call looks the tween up afresh, and the setters do nothing when it can't be
 * found.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The pool is held only during the lookup, so the pointer is for immediate use and must not be
// stored.
detail::TweenCore* TweenHandle::Core() const {
    auto pool = _pool.lock();
    return pool ? pool->Find(_id) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* core = Core()) core->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // The finite test is needed for NaN, which std::max(seconds, 0.0f) would return unchanged;
    // infinity also becomes 0.
    if (auto* core = Core()) core->delaySeconds = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* core = Core()) {
        // Any negative count is stored as -1, and 0 is raised to 1: -5 gives -1, 0 gives 1, 3
        // stays 3.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (auto* core = Core()) core->unscaledTime = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object& target) {
    if (auto* core = Core()) {
        core->target = Handle<Object>(&target);
        core->hasTarget = true;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* core = Core()) core->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* core = Core()) core->onUpdate = std::move(callback);
    return *this;
}

bool TweenHandle::IsActive() const { return Core() != nullptr; }

void TweenHandle::Kill(bool complete) {
    if (auto pool = _pool.lock()) pool->Kill(_id, complete);
}

bool TweenHandle::operator==(const TweenHandle& other) const {
    // Neither pointer ordering before the other means both share one owner. This still tells pools
    // apart after they are destroyed, when lock() would give null for each.
    return _id == other._id && !_pool.owner_before(other._pool) && !other._pool.owner_before(_pool);
}

}  // namespace engine

/*
 * Builds a timeline by passing tween ids to the pool that owns both the sequence and its children.
 * Append, Join and Insert differ only in the placement they give to Place, while a callback is
 * first wrapped in a tween and then placed as a point. Calls return the sequence for chaining, and
 * do nothing once the pool is gone.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/ValueTweens.h"

#include <cmath>

namespace engine {
namespace {

// Negative, infinite and NaN times become 0: -2 gives 0, 1.5 stays 1.5.
double Seconds(float value) { return std::isfinite(value) ? std::max(0.0, static_cast<double>(value)) : 0.0; }

}  // namespace

Sequence& Sequence::Place(const TweenHandle& tween, detail::SequencePlacement placement, float atSeconds) {
    auto pool = _pool.lock();
    // An id identifies a tween only within its own pool, so a handle from another pool, or one
    // with no pool, is ignored.
    if (!pool || tween._pool.lock() != pool) return *this;
    pool->AddToSequence(_id, tween._id, placement, Seconds(atSeconds));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) { return Place(tween, detail::SequencePlacement::Append, 0.0f); }
Sequence& Sequence::Join(const TweenHandle& tween) { return Place(tween, detail::SequencePlacement::Join, 0.0f); }
Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    return Place(tween, detail::SequencePlacement::Insert, atSeconds);
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* core = Core();
    if (core && !core->HasStarted()) static_cast<detail::SequenceCore*>(core)->AppendInterval(Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto* core = Core();
    if (!core) return *this;
    // The current leg length serves as the insertion time, so the callback lands at the end of
    // what has been placed so far.
    return InsertCallback(static_cast<float>(core->LegDuration()), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    auto pool = _pool.lock();
    if (!pool || !Core()) return *this;
    TweenHandle point(_pool, pool->Add(std::make_unique<detail::CallbackTween>(std::move(callback))));
    // The callback tween is already in the pool by now; if the sequence refuses it, it must be
    // killed or it would remain there outside any sequence.
    if (!pool->AddToSequence(_id, point._id, detail::SequencePlacement::Point, Seconds(atSeconds))) point.Kill();
    return *this;
}

}  // namespace engine

/*
 * Keeps child tweens sorted by start time and turns each stretch of the sequence's own timeline
 * into Goto calls on them. The base class picks the leg and direction; the children are owned
 * elsewhere and only pointed to here.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

// A child of 2 s at 0 followed by an interval of 0.5 s gives 2.5, which is where the next Append
// starts.
double SequenceCore::LegDuration() const {
    double end = _intervalEndSeconds;
    for (const Child& child : _children) end = std::max(end, child.startSeconds + child.core->FullDuration());
    return end;
}

void SequenceCore::AppendInterval(double seconds) { _intervalEndSeconds = LegDuration() + std::max(0.0, seconds); }

void SequenceCore::Place(TweenCore& core, uint32_t slot, double startSeconds, bool keepAsLast) {
    startSeconds = std::max(0.0, startSeconds);
    // upper_bound puts a child after those with the same start, which keeps placing order among
    // joined children.
    auto at = std::upper_bound(_children.begin(), _children.end(), startSeconds,
                               [](double start, const Child& c) { return start < c.startSeconds; });
    _children.insert(at, Child{&core, slot, startSeconds});
    if (keepAsLast) _lastStartSeconds = startSeconds;
}

void SequenceCore::PlayStretch(double from, double to, bool fresh) {
    double length = LegDuration();
    if (length > 0.0 && ease != Ease::Linear) {
        from = length * EaseValue(ease, static_cast<float>(from / length));
        to = length * EaseValue(ease, static_cast<float>(to / length));
    }
    // Without this, children left at their ends by the previous loop would count as already
    // played.
    if (fresh)
        for (Child& child : _children) child.core->Unposition();

    // Children's callbacks may not change the child list (a started sequence takes no new
    // children), so plain indices are safe.
    if (to >= from) {
        for (Child& child : _children) {
            if (child.startSeconds > to) break;
            if (child.core->TargetGone()) continue;
            double local = std::clamp(to - child.startSeconds, 0.0, child.core->FullDuration());
            if (child.core->LastPosition() < 0.0 || child.core->LastPosition() != local) child.core->Goto(local);
        }
    } else {
        for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
            Child& child = *it;
            if (child.core->LastPosition() < 0.0 || child.core->TargetGone()) continue;
            double local = std::clamp(to - child.startSeconds, 0.0, child.core->FullDuration());
            if (child.core->LastPosition() != local) child.core->Goto(local);
            // Goto has shown the child's start by now; forgetting the position lets a later
            // forward pass play it anew, callbacks included.
            if (to < child.startSeconds) child.core->Unposition();
        }
    }
}

}  // namespace engine::detail

#pragma once

#include "engine/tween/detail/TweenCore.h"

#include <vector>

namespace engine::detail {

// Children placed at start times on one timeline. Each step plays, in time order (reverse order
// when going backwards), every child whose place on the timeline the step reaches; a child
// already where the step leaves it is not touched, so children of one property may follow each
// other. Children whose target is gone are skipped.
class SequenceCore final : public TweenCore {
public:
    struct Child {
        TweenCore* core;
        uint32_t slot;
        double startSeconds;
    };
    using ChildList = std::vector<Child, PoolAllocator<Child>>;

    SequenceCore() { ease = Ease::Linear; }

    double LegDuration() const override;
    bool IsSequence() const override { return true; }

    void Append(TweenCore& core, uint32_t slot) { Place(core, slot, LegDuration()); }
    void Join(TweenCore& core, uint32_t slot) { Place(core, slot, _lastStartSeconds); }
    // keepAsLast: later joins start where this one does.
    void Insert(double atSeconds, TweenCore& core, uint32_t slot, bool keepAsLast = true) {
        Place(core, slot, atSeconds, keepAsLast);
    }
    void AppendInterval(double seconds);

    const ChildList& Children() const { return _children; }

protected:
    void PlayStretch(double from, double to, bool fresh) override;
    bool NeedsEveryStretch() const override { return true; }

private:
    void Place(TweenCore& core, uint32_t slot, double startSeconds, bool keepAsLast = true);

    ChildList _children;  // by start time, then by placing order
    double _lastStartSeconds = 0.0;
    double _intervalEndSeconds = 0.0;  // end of the last appended interval
};

}  // namespace engine::detail

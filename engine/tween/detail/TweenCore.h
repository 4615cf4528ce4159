#pragma once

#include "engine/platform/BlockPool.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace engine::detail {

inline constexpr uint32_t NO_PARENT = std::numeric_limits<uint32_t>::max();

// The timeline shared by tweens and sequences: a delay, then `loops` legs of LegDuration
// seconds each. A position is seconds from the start, delay included. Positions normally grow;
// they go back only when a yoyo sequence plays its children in reverse.
class TweenCore {
public:
    virtual ~TweenCore() = default;
    // Tweens come and go with every animation: their memory is pooled.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* block) { BlockPool::Release(block); }

    float delaySeconds = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    bool unscaledTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Handle<Object> target;
    bool hasTarget = false;  // true once bound: the tween stops when the target is gone

    uint32_t parent = NO_PARENT;  // slot of the owning sequence
    double elapsed = 0.0;         // top level only: seconds played, delay included
    bool busy = false;            // true while the pool runs its timeline and callbacks
    bool completeRequested = false;

    virtual double LegDuration() const = 0;
    virtual bool IsSequence() const { return false; }

    // Delay plus every leg; infinite when endless. A zero-length leg plays once.
    double FullDuration() const;
    bool IsEndless() const { return loops < 0 && LegDuration() > 0.0; }
    bool TargetGone() const { return hasTarget && !target.Get(); }
    bool HasStarted() const { return elapsed > 0.0 || _lastPosition >= 0.0; }
    // End of the leg that `position` stands in, delay included.
    double EndOfLegAt(double position) const;

    // Moves to `position` (clamped to [0, FullDuration]) and plays what lies between the
    // previous position and it; then onUpdate, and onComplete on arriving at the end.
    void Goto(double position);
    // -1 when not positioned since the start of its current play.
    double LastPosition() const { return _lastPosition; }
    // Forgets its position (captured start values stay): the next Goto plays it from the start.
    void Unposition();

protected:
    // A contiguous stretch of one leg, in seconds from the leg's start along the forward
    // direction (yoyo legs already mirrored); from > to when playing backwards. fresh: the
    // stretch begins a new play of the leg from its very start.
    virtual void PlayStretch(double from, double to, bool fresh) = 0;
    // Sequences need every leg crossed in one step; plain tweens only the last.
    virtual bool NeedsEveryStretch() const { return false; }

private:
    void PlayLeg(long long leg, double from, double to, bool fresh);
    long long FinalLeg() const;

    double _lastPosition = -1.0;
    bool _rendered = false;  // true once a stretch has played since positioned
};

}  // namespace engine::detail

#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/detail/TweenPool.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

// A weak reference to a running tween or sequence, passed by value. Every call is safe on a
// handle whose tween has finished, been killed, or whose runner is gone: it does nothing, and
// IsActive answers false. Settings are meant to be made right after creation, before the
// runner's next Tick; callbacks run on the main thread inside TweenRunner::Tick (or inside
// Kill with complete) and may create, kill or complete any tween, this one included.
class TweenHandle {
public:
    TweenHandle() = default;

    // Default DEFAULT_EASE (sequences: Linear).
    TweenHandle& SetEase(Ease ease);
    // Seconds before the first loop starts; start values are read when it ends.
    TweenHandle& SetDelay(float seconds);
    // loops: how many times to play (0 counts as 1); -1 (or any negative): endlessly.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advances with real time, whatever the time scale.
    TweenHandle& SetUpdate(bool unscaledTime);
    // Binds to an object or component: once it is gone the tween stops without callbacks and
    // its setter is never called again.
    TweenHandle& SetTarget(Object& target);
    // Once, when the last loop ends (or at Kill with complete).
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every step that changed the value.
    TweenHandle& OnUpdate(std::function<void()> callback);

    bool IsActive() const;
    // Stops it. complete: first jumps to the end value (an endless tween ends its current
    // loop) and runs OnComplete. A tween inside a sequence is controlled by the sequence.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const TweenHandle& other) const;

protected:
    friend class TweenRunner;
    friend class Sequence;
    TweenHandle(std::weak_ptr<detail::TweenPool> pool, detail::TweenId id) : _pool(std::move(pool)), _id(id) {}
    detail::TweenCore* Core() const;

    std::weak_ptr<detail::TweenPool> _pool;
    detail::TweenId _id;
};

}  // namespace engine

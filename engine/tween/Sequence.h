#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

// A timeline of tweens, built right after TweenRunner::CreateSequence and before the runner's
// next Tick; a sequence that has started takes no new children. A tween placed in a sequence
// belongs to it: it plays when the sequence reaches it, its own delay and loops included (an
// endless one plays once), and it is killed with the sequence. Settings of TweenHandle apply
// to the whole sequence; a yoyo sequence plays its children backwards on the way back, and its
// callbacks run only on the way forward.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same start as the last tween placed.
    Sequence& Join(const TweenHandle& tween);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    // Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenRunner;
    using TweenHandle::TweenHandle;

    Sequence& Place(const TweenHandle& tween, detail::SequencePlacement placement, float atSeconds);
};

}  // namespace engine

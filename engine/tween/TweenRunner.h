#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/ValueTweens.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Object;
class Transform;

// Runs every tween of the world: a world system, advanced once per frame at the tween phase
// (after the resumed routines). Main thread only.
//
// A tween reads its start value when it first plays (after its delay) and writes through its
// setter on every step; the last value it writes is exactly its end value (for a yoyo with an
// even number of loops, exactly its start value). Tweens made during a Tick first advance at
// the next one. Value types need +, - and * float: float, glm::vec2/vec3/vec4 (colours are
// vec4 RGBA). The getter and setter must stay callable while the tween runs: bind the tween to
// the object they touch (SetTarget) so that it stops when that object is gone. The Transform
// helpers bind themselves to the transform's object.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // gameDeltaSeconds follows the time scale; realDeltaSeconds drives tweens set to unscaled
    // time. Negative or NaN deltas count as 0.
    void Tick(float gameDeltaSeconds, float realDeltaSeconds);
    // For worlds without unscaled tweens: real time taken as equal to game time.
    void Tick(float gameDeltaSeconds) { Tick(gameDeltaSeconds, gameDeltaSeconds); }

    template <class T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(const T&)>> setter, T end, float durationSeconds) {
        return Add(std::make_unique<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, durationSeconds));
    }

    // As To, with a given start value instead of a getter.
    template <class T>
    TweenHandle FromTo(std::type_identity_t<std::function<void(const T&)>> setter, T start, T end,
                       float durationSeconds) {
        auto tween = std::make_unique<detail::ValueTween<T>>(nullptr, std::move(setter), end, durationSeconds);
        tween->SetStart(start);
        return Add(std::move(tween));
    }

    // Degrees, the short way round (350 to 10 passes through 0); ends on endDegrees as given.
    TweenHandle Angle(std::function<float()> getter, std::function<void(const float&)> setter, float endDegrees,
                      float durationSeconds);

    // Whole numbers from `from` to `to`; onValueChanged runs with the first value shown and
    // then once for every change, ending with `to`.
    TweenHandle Counter(int from, int to, float durationSeconds, std::function<void(int)> onValueChanged);

    // Shakes the value around where it stands and comes back to it: the first swing goes toward
    // start + punch; `vibrato` half-swings dying away; elasticity 0..1 scales the swings back.
    // Linear by default.
    template <class T>
    TweenHandle Punch(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(const T&)>> setter, T punch, float durationSeconds,
                      int vibrato = 10, float elasticity = 1.0f) {
        return Add(std::make_unique<detail::PunchTween<T>>(std::move(getter), std::move(setter), punch, durationSeconds,
                                                           vibrato, elasticity));
    }

    // World position.
    TweenHandle Move(Transform& transform, const glm::vec3& end, float durationSeconds);
    TweenHandle MoveLocal(Transform& transform, const glm::vec3& end, float durationSeconds);
    // Local scale.
    TweenHandle Scale(Transform& transform, const glm::vec3& end, float durationSeconds);
    // World rotation to the given Euler angles (degrees), along the shorter arc.
    TweenHandle Rotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds);
    TweenHandle RotateLocal(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds);
    // Local scale punched by `punch` (added to the scale) and back.
    TweenHandle PunchScale(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato = 10,
                           float elasticity = 1.0f);

    Sequence CreateSequence();

    // Every top-level tween bound to target.
    void KillTweensOf(Object& target, bool complete = false);

    // Top-level tweens and sequences still running.
    size_t ActiveCount() const;

private:
    TweenHandle Add(std::unique_ptr<detail::TweenCore> core);

    std::shared_ptr<detail::TweenPool> _pool;
};

}  // namespace engine

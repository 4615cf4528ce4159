/*
 * Builds a core object for each kind of animation and hands it to a shared pool, which owns it and
 * advances it on later Ticks without a separate start call. The handle given back holds a weak
 * reference to that pool plus an id, so it may outlive both the tween and the runner. The
 * Transform functions wrap a plain Transform pointer in lambdas and depend on the target binding
 * made in the same expression: the pool tests that target before it plays the tween.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/detail/SequenceCore.h"

#include <cmath>

namespace engine {
namespace {

// Infinite deltas become 0 too. A zero delta still reaches the pool, so a new tween without delay
// shows its start value even while time stands still.
float Delta(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

TweenRunner::TweenRunner() : _pool(std::make_shared<detail::TweenPool>()) {}

// Dropping the pool frees its tweens without running OnComplete.
TweenRunner::~TweenRunner() = default;

void TweenRunner::Tick(float gameDeltaSeconds, float realDeltaSeconds) {
    _pool->Tick(Delta(gameDeltaSeconds), Delta(realDeltaSeconds));
}

TweenHandle TweenRunner::Add(std::unique_ptr<detail::TweenCore> core) {
    return TweenHandle(_pool, _pool->Add(std::move(core)));
}

// From 350 to 10 the path runs 350 to 370, so a linear tween writes 360 halfway and then 10 as its
// last value; the setter must accept degrees outside 0..360.
TweenHandle TweenRunner::Angle(std::function<float()> getter, std::function<void(const float&)> setter,
                               float endDegrees, float durationSeconds) {
    return Add(std::make_unique<detail::AngleTween>(std::move(getter), std::move(setter), endDegrees, durationSeconds));
}

TweenHandle TweenRunner::Counter(int from, int to, float durationSeconds, std::function<void(int)> onValueChanged) {
    return Add(std::make_unique<detail::CounterTween>(from, to, durationSeconds, std::move(onValueChanged)));
}

TweenHandle TweenRunner::Move(Transform& transform, const glm::vec3& end, float durationSeconds) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, end,
                         durationSeconds)
        .SetTarget(transform.Owner());
}

TweenHandle TweenRunner::MoveLocal(Transform& transform, const glm::vec3& end, float durationSeconds) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end,
                         durationSeconds)
        .SetTarget(transform.Owner());
}

TweenHandle TweenRunner::Scale(Transform& transform, const glm::vec3& end, float durationSeconds) {
    Transform* t = &transform;
    return To<glm::vec3>([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, end,
                         durationSeconds)
        .SetTarget(transform.Owner());
}

// The Euler angles become one quaternion here, so whole turns are lost: 370 degrees about one axis
// turns no further than 10.
TweenHandle TweenRunner::Rotate(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds) {
    Transform* t = &transform;
    return Add(std::make_unique<detail::RotationTween>([t] { return t->Rotation(); },
                                                       [t](const glm::quat& q) { t->SetRotation(q); },
                                                       Transform::FromEulerDegrees(endEulerDegrees), durationSeconds))
        .SetTarget(transform.Owner());
}

TweenHandle TweenRunner::RotateLocal(Transform& transform, const glm::vec3& endEulerDegrees, float durationSeconds) {
    Transform* t = &transform;
    return Add(std::make_unique<detail::RotationTween>([t] { return t->LocalRotation(); },
                                                       [t](const glm::quat& q) { t->SetLocalRotation(q); },
                                                       Transform::FromEulerDegrees(endEulerDegrees), durationSeconds))
        .SetTarget(transform.Owner());
}

// With scale 1, punch 0.2 and vibrato 10, the first swing is at its widest about a twentieth of
// the way through: 1 + 0.2 * 0.95 = 1.19.
TweenHandle TweenRunner::PunchScale(Transform& transform, const glm::vec3& punch, float durationSeconds, int vibrato,
                                    float elasticity) {
    Transform* t = &transform;
    return Punch<glm::vec3>([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, punch,
                            durationSeconds, vibrato, elasticity)
        .SetTarget(transform.Owner());
}

// An empty sequence has length 0 and is finished by the next Tick, so children have to be added
// before then.
Sequence TweenRunner::CreateSequence() { return Sequence(_pool, _pool->Add(std::make_unique<detail::SequenceCore>())); }

// Matches the bound object itself, so tweens made by the Transform helpers are found through the
// transform's Owner().
void TweenRunner::KillTweensOf(Object& target, bool complete) { _pool->KillTweensOf(target, complete); }

size_t TweenRunner::ActiveCount() const { return _pool->ActiveCount(); }

}  // namespace engine

/*
 * Plays a short scale and rotation bump when a trigger arrives. SetTrigger records the name, ends
 * a running reaction and captures the rest pose; Update then writes rest plus bump until the time
 * is up, and EndReaction puts the rest back. The rest and last written poses are shared by these
 * steps, so a pose set from outside can be told from the animator's own.
 */
#include "engine/render/Animator.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Keeps the scale positive whatever punch is configured.
constexpr float MIN_SCALE_FACTOR = 0.01f;

}  // namespace

std::string_view Animator::LastTrigger() const { return _history.empty() ? std::string_view() : _history.back(); }

bool Animator::GetBool(std::string_view name) const {
    auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto found = _floats.find(name);
    return found != _floats.end() ? found->second : 0.0f;
}

void Animator::SetReaction(std::string_view trigger, const AnimatorReaction& reaction) {
    _reactions[std::string(trigger)] = reaction;
}

void Animator::SetTrigger(std::string_view name) {
    // At 32 entries the oldest 16 go, so the next trigger makes 17; dropping in blocks avoids
    // shifting the vector on every call.
    if (_history.size() == TRIGGER_HISTORY_LIMIT) {
        _history.erase(_history.begin(), _history.begin() + TRIGGER_HISTORY_LIMIT / 2);
    } else if (_history.capacity() < TRIGGER_HISTORY_LIMIT) {
        _history.reserve(TRIGGER_HISTORY_LIMIT);
    }
    _history.emplace_back(name);
    if (!IsActiveAndEnabled()) return;
    auto found = _reactions.find(name);
    AnimatorReaction reaction = found != _reactions.end() ? found->second : _defaultReaction;
    // Ends the old reaction before the rest pose is read below; otherwise its bumped scale would
    // become the new rest.
    if (_playing) EndReaction();
    // Also turns away NaN and keeps Update from dividing by zero.
    if (!(reaction.durationSeconds > 0.0f)) return;

    _current = reaction;
    _playing = true;
    _elapsedSeconds = 0.0f;
    const Transform& transform = GetTransform();
    _restScale = _writtenScale = transform.LocalScale();
    _restRotation = _writtenRotation = transform.LocalRotation();
}

void Animator::Update() {
    if (!_playing) return;
    _elapsedSeconds += GetWorld().GetTime().DeltaTime();
    if (_elapsedSeconds >= _current.durationSeconds) {
        EndReaction();
        return;
    }
    // Half a sine wave: 0.15 s into 0.3 s gives weight 1, so a punch of 0.1 scales by 1.1.
    ApplyPose(std::sin(std::numbers::pi_v<float> * _elapsedSeconds / _current.durationSeconds));
}

void Animator::OnDisable() {
    if (_playing) EndReaction();
}

void Animator::ApplyPose(float weight) {
    Transform& transform = GetTransform();
    // Someone else set the pose meanwhile: what they set is the new rest.
    if (transform.LocalScale() != _writtenScale) _restScale = transform.LocalScale();
    if (transform.LocalRotation() != _writtenRotation) _restRotation = transform.LocalRotation();

    float scale = std::max(MIN_SCALE_FACTOR, 1.0f + _current.scalePunch * weight);
    transform.SetLocalScale(_restScale * scale);
    transform.SetLocalRotation(_restRotation * Transform::FromEulerDegrees(_current.tiltDegrees * weight));
    _writtenScale = transform.LocalScale();
    _writtenRotation = transform.LocalRotation();
}

void Animator::EndReaction() {
    ApplyPose(0.0f);
    _playing = false;
}

}  // namespace engine

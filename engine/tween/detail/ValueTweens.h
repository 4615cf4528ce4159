#pragma once

#include "engine/tween/detail/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <numbers>

namespace engine::detail {

// A tween of one leg whose look depends only on the eased progress.
class ProgressTween : public TweenCore {
public:
    explicit ProgressTween(float durationSeconds)
        : _durationSeconds(std::isfinite(durationSeconds) && durationSeconds > 0.0f ? durationSeconds : 0.0f) {}
    double LegDuration() const override { return _durationSeconds; }

protected:
    // eased: EaseValue of the progress; exactly 0 at the start and 1 at the end.
    virtual void Render(float eased) = 0;

    void PlayStretch(double /*from*/, double to, bool /*fresh*/) override {
        float progress = _durationSeconds > 0.0f ? static_cast<float>(to / _durationSeconds) : 1.0f;
        Render(EaseValue(ease, progress));
    }

private:
    float _durationSeconds;
};

// From the start value (given, or read through the getter when the tween first plays) to the
// end value, writing through the setter. The ends are written exactly.
template <class T>
class ValueTween : public ProgressTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float durationSeconds)
        : ProgressTween(durationSeconds), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void SetStart(const T& start) {
        _start = start;
        _hasStart = true;
    }

protected:
    void Render(float eased) override {
        if (!_captured) {
            if (!_hasStart) _start = _getter ? _getter() : T{};
            _captured = true;
            OnCaptured();
        }
        if (_setter) _setter(ValueAt(eased));
    }

    virtual void OnCaptured() {}
    virtual T ValueAt(float eased) const {
        if (eased == 1.0f) return _end;
        if (eased == 0.0f) return _start;
        return _start + (_end - _start) * eased;
    }

    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _hasStart = false;
    bool _captured = false;
};

// Degrees, turning the short way round; the end value is written as given.
class AngleTween final : public ValueTween<float> {
public:
    using ValueTween<float>::ValueTween;

protected:
    void OnCaptured() override {
        float delta = std::fmod(_end - _start, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta <= -180.0f) delta += 360.0f;
        _pathEnd = _start + delta;
    }
    float ValueAt(float eased) const override {
        if (eased == 1.0f) return _end;
        if (eased == 0.0f) return _start;
        return _start + (_pathEnd - _start) * eased;
    }

private:
    float _pathEnd = 0.0f;
};

// A rotation, along the shorter arc.
class RotationTween final : public ValueTween<glm::quat> {
public:
    using ValueTween<glm::quat>::ValueTween;

protected:
    void OnCaptured() override { _pathEnd = glm::dot(_start, _end) < 0.0f ? -_end : _end; }
    glm::quat ValueAt(float eased) const override {
        if (eased == 1.0f) return _end;
        if (eased == 0.0f) return _start;
        return glm::normalize(glm::slerp(_start, _pathEnd, eased));
    }

private:
    glm::quat _pathEnd{1.0f, 0.0f, 0.0f, 0.0f};
};

// Shakes around the start value: `vibrato` half-swings that die away linearly, the swings
// against the punch's direction scaled by `elasticity`; ends exactly on the start value.
template <class T>
class PunchTween final : public ValueTween<T> {
public:
    PunchTween(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T punch,
               float durationSeconds, int vibrato, float elasticity)
        : ValueTween<T>(std::move(getter), std::move(setter), T{}, durationSeconds),
          _punch(punch),
          _vibrato(std::max(vibrato, 1)),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
        this->ease = Ease::Linear;
    }

protected:
    T ValueAt(float eased) const override {
        if (eased == 1.0f || eased == 0.0f) return this->_start;
        float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(_vibrato) * eased);
        if (swing < 0.0f) swing *= _elasticity;
        return this->_start + _punch * (swing * (1.0f - eased));
    }

private:
    T _punch;
    int _vibrato;
    float _elasticity;
};

// Whole numbers from `from` to `to`, rounded half away from zero; the callback runs for the
// first value shown and then once per change.
class CounterTween final : public ProgressTween {
public:
    CounterTween(int from, int to, float durationSeconds, std::function<void(int)> onValue)
        : ProgressTween(durationSeconds), _from(from), _to(to), _onValue(std::move(onValue)) {}

protected:
    void Render(float eased) override {
        int value = eased == 1.0f ? _to
                                  : static_cast<int>(std::lround(static_cast<double>(_from) +
                                                                 (static_cast<double>(_to) - _from) * eased));
        if (_shown && value == _last) return;
        _shown = true;
        _last = value;
        if (_onValue) _onValue(value);
    }

private:
    int _from;
    int _to;
    std::function<void(int)> _onValue;
    bool _shown = false;
    int _last = 0;
};

// A point in a sequence: runs its callback each time the sequence plays forward across it.
class CallbackTween final : public TweenCore {
public:
    explicit CallbackTween(std::function<void()> callback) : _callback(std::move(callback)) {}
    double LegDuration() const override { return 0.0; }

protected:
    void PlayStretch(double, double, bool fresh) override {
        if (fresh && _callback) _callback();
    }

private:
    std::function<void()> _callback;
};

}  // namespace engine::detail

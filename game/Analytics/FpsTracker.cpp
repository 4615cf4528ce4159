/*
 * Collects one unscaled frame time per update and, when the countdown reaches zero, publishes the
 * mean rate before starting the next sample with the current frame.
 */
#include "game/Analytics/FpsTracker.h"

#include "game/Analytics/UserPropertiesManager.h"

#include "engine/time/Time.h"

#include <numeric>

namespace game {

void FpsTracker::Construct(UserPropertiesManager& userProperties, engine::Time& time) {
    _userProperties = &userProperties;
    _time = &time;
}

void FpsTracker::Start() {
    _times.clear();
    _times.reserve(static_cast<size_t>(_granularity));
    _counter = _granularity;
}

void FpsTracker::Update() {
    if (_counter <= 0) {
        ComputeAverage();
        _counter = _granularity;
    }
    _times.push_back(_time->UnscaledDeltaTime());
    --_counter;
}

void FpsTracker::ComputeAverage() {
    // For example, five frames of 0.02 s sum to 0.1, a mean of 0.02 and so 50 frames per second.
    const float sum = std::accumulate(_times.begin(), _times.end(), 0.0f);
    // Frames of no measurable length would make the rate infinite or NaN.
    if (sum > 0.0f) _userProperties->AverageFps = 1.0f / (sum / static_cast<float>(_times.size()));
    // Cleared even when no average was written, so samples never mix.
    _times.clear();
}

}  // namespace game

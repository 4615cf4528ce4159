/*
 * Adds one frame to the game and real clocks, and brings the settings into range as they are
 * stored, so Advance can use the scale unchecked.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::Advance(double realDeltaSeconds) {
    // The negated comparison also catches NaN.
    if (!(realDeltaSeconds > 0.0)) realDeltaSeconds = 0.0;
    ++_frameCount;
    const double gameDelta = realDeltaSeconds * static_cast<double>(_timeScale);
    _unscaledDeltaSeconds = static_cast<float>(realDeltaSeconds);
    _deltaSeconds = static_cast<float>(gameDelta);
    // The totals add the double deltas, not the float copies, so float rounding does not build up
    // over many frames.
    _gameSeconds += gameDelta;
    _realSeconds += realDeltaSeconds;
}

void Time::SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }

void Time::SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1; }

}  // namespace engine

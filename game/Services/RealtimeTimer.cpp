/*
 * Measures by subtracting a start reading from the clock; a pause swaps that reading for the
 * elapsed time, and resuming turns it back.
 */
#include "game/Services/RealtimeTimer.h"

#include "engine/time/Time.h"

namespace game {

void RealtimeTimer::Start() {
    _paused = false;
    _started = true;
    _startTicks = TimeStamp();
    _pausedTicks = 0.0f;
}

void RealtimeTimer::Stop() {
    _startTicks = 0.0f;
    _pausedTicks = 0.0f;
    _paused = false;
    _started = false;
}

void RealtimeTimer::Pause() {
    if (!_started || _paused) return;
    _paused = true;
    _pausedTicks = TimeStamp() - _startTicks;
    _startTicks = 0.0f;
}

void RealtimeTimer::Unpause() {
    if (!_started || !_paused) return;
    _paused = false;
    // Moves the start forward by the pause: started at 100 and paused at 130 keeps 30, so
    // unpausing at 200 sets 170 and the reading at 205 is 35.
    _startTicks = TimeStamp() - _pausedTicks;
    _pausedTicks = 0.0f;
}

float RealtimeTimer::GetTicks() const {
    if (!_started) return 0.0f;
    if (_paused) return _pausedTicks;
    return TimeStamp() - _startTicks;
}

float RealtimeTimer::TimeStamp() const { return static_cast<float>(_clock->RealTimeSinceStartup()); }

}  // namespace game

#pragma once

namespace engine {
class Time;
}

namespace game {

// A stopwatch on the engine's real time since start-up (seconds, unaffected by the time
// scale): stopped, running or paused. The clock must outlive the timer. Main thread only.
class RealtimeTimer {
public:
    explicit RealtimeTimer(const engine::Time& clock) : _clock(&clock) {}

    // Runs from zero, also when already running.
    void Start();
    // Back to a new timer's state.
    void Stop();
    // Only while running: keeps the reading until Unpause.
    void Pause();
    // Only while paused: runs on from the kept reading.
    void Unpause();

    // Seconds measured: 0 when not started, the kept reading while paused.
    float GetTicks() const;
    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused && _started; }

    // The clock now, in seconds.
    float TimeStamp() const;

private:
    const engine::Time* _clock;
    float _startTicks = 0.0f;   // clock reading when the running measurement began; 0 while paused
    float _pausedTicks = 0.0f;  // seconds measured when paused; 0 otherwise
    bool _paused = false;
    bool _started = false;
};

}  // namespace game

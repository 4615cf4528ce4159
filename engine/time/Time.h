#pragma once

#include <cstdint>

namespace engine {

// The frame clock readings. The engine calls Advance once per frame before anything else;
// everyone else only reads. Main thread only.
class Time {
public:
    // realDeltaSeconds: wall time since the previous frame; negative or NaN counts as 0.
    void Advance(double realDeltaSeconds);

    // Game seconds of this frame: the real delta times the time scale (0 while the scale is 0).
    float DeltaTime() const { return _deltaSeconds; }
    // Real seconds of this frame, whatever the time scale.
    float UnscaledDeltaTime() const { return _unscaledDeltaSeconds; }
    // Sum of DeltaTime over every frame so far.
    double GameTime() const { return _gameSeconds; }
    // Sum of UnscaledDeltaTime over every frame so far.
    double RealTimeSinceStartup() const { return _realSeconds; }
    // Number of Advance calls so far; 0 before the first frame.
    uint64_t FrameCount() const { return _frameCount; }

    // Takes effect at the next Advance. Negative or NaN values are stored as 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return _timeScale; }

    // Read by the window loop; headless runs ignore it. Any value <= 0 is stored as -1.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

private:
    float _deltaSeconds = 0.0f;
    float _unscaledDeltaSeconds = 0.0f;
    double _gameSeconds = 0.0;
    double _realSeconds = 0.0;
    uint64_t _frameCount = 0;
    float _timeScale = 1.0f;
    int _targetFrameRate = -1;  // -1: unlimited
};

}  // namespace engine

#pragma once

#include "game/CommandSystem/CommandStep.h"

namespace game {

// A step that completes a fixed time after it starts waiting. The time is game time, added frame
// by frame, so it stands still while game time does (a rewarded advertisement on screen).
class TimedCommandStep : public CommandStep {
public:
    static constexpr float DEFAULT_DELAY_SECONDS = 2.0f;

    explicit TimedCommandStep(float delayBeforeCompleteSeconds = DEFAULT_DELAY_SECONDS)
        : _delayBeforeComplete(delayBeforeCompleteSeconds) {}

    // While waiting: adds the frame's game time and completes once the sum reaches the delay.
    void Update() override;

    bool IsWaitingToComplete() const { return _isWaitingToComplete; }

protected:
    // The timer starts again at 0.
    void StartWaiting();
    void StopWaiting() { _isWaitingToComplete = false; }
    void ResetTimer() { _timer = 0.0f; }

private:
    float _delayBeforeComplete;
    float _timer = 0.0f;
    bool _isWaitingToComplete = false;
};

}  // namespace game

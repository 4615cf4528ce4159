#pragma once

#include "game/AI/IAIState.h"

#include <string_view>

namespace game {

// Plays one animation trigger at entry and changes to a new idle state once the given game time
// has passed (reached or exceeded): the base of the level-end reactions.
class TimedAnimationState : public IAIState {
public:
    void Enter(AIStateContext& context) override;
    void Update(AIStateContext& context) override;
    void Exit(AIStateContext&) override {}

    float DurationSeconds() const { return _duration; }

protected:
    // trigger must outlive the state (a string literal).
    TimedAnimationState(std::string_view trigger, float durationSeconds)
        : _trigger(trigger), _duration(durationSeconds) {}

private:
    std::string_view _trigger;
    float _timer = 0.0f;  // game seconds since entry
    float _duration;
};

}  // namespace game

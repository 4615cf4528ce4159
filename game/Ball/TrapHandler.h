#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Ball;

// The stall timer of a ball: a ball slower than STALL_SPEED for TIME_TO_DESTROY seconds of game
// time without a break reports 0, and the handler switches itself off. Lives on the ball's object.
class TrapHandler final : public engine::Component {
public:
    static constexpr float STALL_SPEED = 0.15f;  // metres per second
    static constexpr float TIME_TO_DESTROY = 2.0f;

    float Countdown() const { return _countdown; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    Ball* _ball = nullptr;                    // same object: lives as long as the handler
    engine::Rigidbody* _rigidbody = nullptr;  // same object; null when the ball has none
    float _timeToDestroy = TIME_TO_DESTROY;
    float _countdown = TIME_TO_DESTROY;  // seconds left of the current slow stretch
};

}  // namespace game

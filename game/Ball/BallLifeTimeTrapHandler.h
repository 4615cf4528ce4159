#pragma once

#include "engine/scene/Component.h"

namespace game {

class Ball;

// The lifetime timer of a ball: LIFETIME seconds of game time after the ball became active (its
// throw) it reports 0, and the handler switches itself off. Lives on the ball's object.
class BallLifeTimeTrapHandler final : public engine::Component {
public:
    static constexpr float LIFETIME = 8.0f;

    float TimeLeft() const { return _timer; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    Ball* _ball = nullptr;  // same object: lives as long as the handler
    float _lifetime = LIFETIME;
    float _timer = LIFETIME;  // game seconds left
};

}  // namespace game

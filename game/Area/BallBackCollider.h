#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class Ball;

// A trigger across the lane. A ball passes it once on its way up; a ball that passes it a second
// time is rolling back down and reports 0.
class BallBackCollider final : public engine::Component {
public:
    // Forgets every ball that has passed; called whenever the player receives a new ball.
    void ResetBalls();
    bool HasPassedOnce(const Ball& ball) const;

    void OnTriggerEnter(engine::GameObject& other) override;

private:
    std::vector<engine::Handle<Ball>> balls;  // balls that have passed once; dead ones pruned
};

}  // namespace game

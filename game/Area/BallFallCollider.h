#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class IBall;

// A trigger below the board: a ball reaching it fell off and reports 0. The report waits for
// this frame's update, after every trigger of the physics phase, so that a ball that dropped
// into a hole in the same step scores the hole whatever order the contacts came in.
class BallFallCollider final : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject& other) override;
    void Update() override;
    void OnDisable() override;

private:
    std::vector<engine::Handle<engine::GameObject>> _fallen;  // balls to report at the next update
};

}  // namespace game

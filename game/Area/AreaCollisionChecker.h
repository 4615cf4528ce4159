#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace game {

class IBall;

// A board surface that tracks the balls touching it; the derived surfaces change a ball's body
// when it first collides with them. Only objects that carry a ball count.
class AreaCollisionChecker : public engine::Component {
public:
    // The ball's object while it touches this surface, else null.
    engine::GameObject* GetBallIfExists(IBall& ball) const;

    void OnCollisionEnter(const engine::Collision& collision) override;
    // Adds the ball object at its first stay.
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    // The ball on the other side of a collision, or null.
    static IBall* BallOf(const engine::Collision& collision);

    std::vector<engine::Handle<engine::GameObject>> ballsInCollision;
};

}  // namespace game

/*
 * Uses a list of handles as a per-ball toggle: the first entry adds the ball, the second removes
 * it and ends it with 0.
 */
#include "game/Area/BallBackCollider.h"

#include "game/Ball/Ball.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

void BallBackCollider::ResetBalls() { balls.clear(); }

bool BallBackCollider::HasPassedOnce(const Ball& ball) const {
    return std::any_of(balls.begin(), balls.end(), [&](const auto& passed) { return passed.Get() == &ball; });
}

void BallBackCollider::OnTriggerEnter(engine::GameObject& other) {
    Ball* ball = other.GetComponent<Ball>();
    if (!ball || ball->HasReported()) return;
    // Destroyed balls are dropped before the search, which keeps the list from growing between
    // resets.
    std::erase_if(balls, [](const auto& passed) { return !passed.IsAlive(); });
    auto found = std::find_if(balls.begin(), balls.end(), [&](const auto& passed) { return passed.Get() == ball; });
    if (found == balls.end()) {
        balls.emplace_back(ball);
        return;
    }
    // Erased before OnScore, since that call ends the ball.
    balls.erase(found);
    ball->OnScore(0);
}

}  // namespace game

#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Ball;

// A competitor as scoring sees it.
class IScoreSource {
public:
    virtual ~IScoreSource() = default;

    // The key of the competitor's results for the whole run.
    virtual const std::string& EntityName() const = 0;
    // One raw ball result (before the strike rule).
    virtual void AddScore(int32_t points) = 0;
    // This match's recorded results, in order.
    virtual std::vector<int32_t> GetScores() const = 0;
    virtual glm::vec4 GetColor() const = 0;
    // A strike is armed: the next result counts double.
    virtual bool HasStrikeEffect() const = 0;
    virtual Ball* CurrentBall() const = 0;
    virtual void SetCurrentBall(Ball* ball) = 0;
};

}  // namespace game

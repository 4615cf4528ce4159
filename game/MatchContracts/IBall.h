#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class IScoreSource;

// A ball as the board's triggers see it.
class IBall {
public:
    virtual ~IBall() = default;

    virtual engine::GameObject& SceneObject() = 0;
    virtual IScoreSource* Source() const = 0;
    virtual engine::Rigidbody* GetRB() const = 0;
    // Reports the ball's one result; later calls do nothing.
    virtual void OnScore(int32_t score) = 0;
    // True once the ball has reported its result: triggers leave it alone from then on.
    virtual bool HasReported() const { return false; }
};

}  // namespace game

#pragma once

#include "game/Geometry/BoardGeometry.h"
#include "game/Geometry/IngameTuning.h"
#include "game/Geometry/LaneGeometry.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace game::test {

// How a simulated ball ended.
struct ThrowOutcome {
    enum class Kind { Hole, Coin, Fall, RollBack, Stall, Timeout };
    Kind kind = Kind::Timeout;
    int index = -1;        // the hole or coin, else -1
    glm::vec3 apex{0.0f};  // the ball's highest point
    float seconds = 0.0f;  // from the throw to the end

    bool IsHole(int hole) const { return kind == Kind::Hole && index == hole; }
    std::string Describe() const;
};

// The lane and one board as plain physics, with the ball's rules of ending (the first trigger
// wins; 2 s slower than 0.15 m/s; the second pass of the back trigger; 8 s) checked by probes.
// Frames of 1/60 s with the physics world's fixed 1/120 s steps, as the engine runs them.
class ThrowRig {
public:
    ThrowRig(const IngameTuning& tuning, const BoardData& layout);
    ~ThrowRig();

    // A ball from the waiting spot of laneSide (-1, 0, 1) rolled toward target (its horizontal
    // direction) at speed metres per second.
    // With stopAtApex the run ends (as a timeout) once the ball comes back down the board.
    ThrowOutcome Throw(int laneSide, const glm::vec3& target, float speed, bool stopAtApex = false);
    ThrowOutcome ThrowFrom(const glm::vec3& start, const glm::vec3& direction, float speed, bool stopAtApex = false);

    // The board's world transform: lane end at z = lane length.
    // Called after every frame of a throw with the ball's position and velocity (diagnostics).
    std::function<void(const glm::vec3&, const glm::vec3&)> onFrame;

    // A copy of a template (an obstacle) standing in the rig until it is removed; its tweens run
    // with the rig's frames.
    engine::GameObject& Place(const engine::Prefab& prefab, const glm::vec3& position, const glm::quat& rotation);
    void Remove(engine::GameObject& object);

    glm::vec3 BoardOrigin() const { return {0.0f, 0.0f, _tuning.lane.length}; }
    glm::vec3 HolePosition(int hole) const;
    const BoardObjects& Board() const { return _board; }
    const IngameTuning& Tuning() const { return _tuning; }

private:
    void Frame();

    IngameTuning _tuning;
    engine::Time _time;
    engine::Scheduler _scheduler{_time};
    engine::World _world{_time, _scheduler};
    engine::Scene* _scene = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    engine::TweenRunner* _tweens = nullptr;
    BoardObjects _board;
    LaneObjects _lane;
    struct Probes;
    Probes* _probes = nullptr;  // owned by the scene's objects
};

}  // namespace game::test

#pragma once

#include "tests/game/Competitor/TestCompetitor.h"
#include "tests/support/TestWorld.h"

#include "game/Ball/Ball.h"
#include "game/Ball/BallLifeTimeTrapHandler.h"
#include "game/Ball/TrapHandler.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

#include <string>

namespace game::test {

// A ball as the ball template builds it: body, collider, strike effect child, both timers.
// Made inactive, as the ball supply makes it.
inline Ball& BuildBall(engine::Scene& scene, const glm::vec3& position, float radius = 0.2f,
                       std::string name = "Ball") {
    engine::GameObject& object = scene.CreateObject(std::move(name));
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    engine::GameObject& effect = object.CreateChild("StrikeEffect");
    effect.SetActive(false);
    object.AddComponent<engine::SphereCollider>(radius);
    object.AddComponent<engine::Rigidbody>();
    Ball& ball = object.AddComponent<Ball>(effect.GetHandle());
    object.AddComponent<TrapHandler>();
    object.AddComponent<BallLifeTimeTrapHandler>();
    return ball;
}

// Balls of a competitor that keeps its raw results, in a scene without physics.
// `reports` counts the balls' onScore runs.
class BallFixture {
public:
    BallFixture() { scene.GetWorld().ActivateScene(scene, nullptr); }

    Ball& MakeBall(const glm::vec3& position = glm::vec3(0.0f), float radius = 0.2f) {
        Ball& ball = BuildBall(scene, position, radius);
        ball.onScore.Add(engine::Delegate<void()>::Bind(countReport));
        return ball;
    }

    // As a thrower does: active, physics on, moving.
    void Throw(Ball& ball, const glm::vec3& velocity) {
        ball.GetGameObject().SetActive(true);
        ball.EnablePhysics();
        ball.SetVelocity(velocity);
    }

    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("Test");
    TestCompetitor source{"Thrower"};
    int reports = 0;

private:
    struct CountReport {
        int* count;
        void operator()() const { ++*count; }
    } countReport{&reports};
};

}  // namespace game::test

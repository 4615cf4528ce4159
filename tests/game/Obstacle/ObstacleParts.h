#pragma once

#include "game/MatchContracts/IBall.h"
#include "game/Obstacle/Obstacle.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace game::testing {

// A ball as far as an obstacle cares.
class TestBall final : public IBall {
public:
    explicit TestBall(engine::GameObject& object) : _object(&object) {}
    engine::GameObject& SceneObject() override { return *_object; }
    IScoreSource* Source() const override { return nullptr; }
    engine::Rigidbody* GetRB() const override { return nullptr; }
    void OnScore(int32_t) override {}

private:
    engine::GameObject* _object;
};

// An obstacle part under parent: an Obstacle with an inactive "BreakParticles" child.
inline Obstacle& AddPart(engine::GameObject& parent, const std::string& name, bool breakable, int32_t hitPoints) {
    engine::GameObject& part = parent.CreateChild(name);
    engine::GameObject& particles = part.CreateChild("BreakParticles");
    particles.AddComponent<engine::ParticleBurst>();
    particles.SetActive(false);
    return part.AddComponent<Obstacle>(particles.GetHandle(), breakable, hitPoints);
}

}  // namespace game::testing

#pragma once

#include "game/MatchContracts/IBall.h"

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
struct Prefab;
}

namespace game {

class TrapHandler;

// A thrown ball: created inactive and kinematic beside its thrower, thrown, and ended by exactly
// one reported result, after which it removes itself (at the end of that frame). The rigid
// body, the stall timer and the lifetime timer live on the same object.
class Ball final : public engine::Component, public IBall {
public:
    static constexpr float WAITING_MASS = 100.0f;

    // strikeEffectObject: the child shown while the ball carries a strike (may be null).
    explicit Ball(engine::Handle<engine::GameObject> strikeEffectObject = {});

    engine::GameObject& SceneObject() override;
    IScoreSource* Source() const override { return _source; }
    engine::Rigidbody* GetRB() const override;
    void OnScore(int32_t score) override;
    bool HasReported() const override { return _hasReported; }

    // skin: the look shown as a child of the ball (null: none).
    void Initialize(IScoreSource& source, const engine::Prefab* skin);
    void SetSkin(const engine::Prefab* skin);
    // Kinematic, mass 100, the sleep threshold found at creation.
    void ReadyToThrow();
    void DisablePhysics();
    void EnablePhysics();
    void SetPhysics(bool isKinematic);
    void SetVelocity(const glm::vec3& velocity);
    void SetMass(float mass);
    void SetStrikeEffect(bool shown);
    TrapHandler* GetTrapHandler() const;

    // Run after the result is reported: the owner's ball supply.
    engine::HandlerList<void()> onScore;

    void OnCreate() override;

private:
    // The parts on the same object, looked up at creation or at the first use before it: a
    // ball is made inactive and readied before its object ever becomes active.
    void FindParts() const;

    engine::Handle<engine::GameObject> _ballSkin;
    mutable bool _partsFound = false;
    mutable engine::Rigidbody* _rigidbody = nullptr;
    mutable float _defaultSleepThreshold = 0.0f;
    mutable TrapHandler* _trapHandler = nullptr;
    // The throwing competitor; it outlives its balls (a ball is destroyed with or before it).
    IScoreSource* _source = nullptr;
    engine::Handle<engine::GameObject> strikeEffectObject;
    bool _hasReported = false;  // set before the result goes out, so a nested trigger sees it
};

}  // namespace game

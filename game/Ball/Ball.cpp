/*
 * Runs a ball from its set-up to its single result. Initialize links it to a score source and
 * dresses it, ReadyToThrow holds it still with its waiting mass, and OnScore passes on the result
 * and destroys the object. The physics setters do nothing when the object has no rigidbody.
 */
#include "game/Ball/Ball.h"

#include "game/Ball/TrapHandler.h"
#include "game/MatchContracts/IScoreSource.h"

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

Ball::Ball(engine::Handle<engine::GameObject> strikeEffectObject) : strikeEffectObject(strikeEffectObject) {}

engine::GameObject& Ball::SceneObject() { return GetGameObject(); }

void Ball::OnCreate() { FindParts(); }

// Called from OnCreate and from the getters, so a getter used before OnCreate still finds its
// part. The search runs once: a part added to the object later is not picked up.
void Ball::FindParts() const {
    if (_partsFound) return;
    _partsFound = true;
    _rigidbody = GetGameObject().GetComponent<engine::Rigidbody>();
    // Taken before the ball's surfaces can change it, because ReadyToThrow restores this value.
    _defaultSleepThreshold = _rigidbody ? _rigidbody->SleepThreshold() : engine::Rigidbody::DEFAULT_SLEEP_THRESHOLD;
    _trapHandler = GetGameObject().GetComponent<TrapHandler>();
}

engine::Rigidbody* Ball::GetRB() const {
    FindParts();
    return _rigidbody;
}

TrapHandler* Ball::GetTrapHandler() const {
    FindParts();
    return _trapHandler;
}

void Ball::Initialize(IScoreSource& source, const engine::Prefab* skin) {
    // Only the address is kept, so the source has to outlive the ball or at least its report.
    _source = &source;
    SetSkin(skin);
    SetStrikeEffect(source.HasStrikeEffect());
}

void Ball::SetSkin(const engine::Prefab* skin) {
    // The old skin goes first, so a null or empty prefab leaves the ball with no skin at all.
    if (engine::GameObject* previous = _ballSkin.Get()) GetWorld().Destroy(*previous);
    _ballSkin.Reset();
    if (!skin || !*skin) return;
    engine::Scene* scene = GetScene();
    if (!scene) return;
    engine::Transform& transform = GetTransform();
    _ballSkin = scene->Instantiate(*skin, transform.Position(), transform.Rotation(), &GetGameObject()).GetHandle();
}

void Ball::ReadyToThrow() {
    engine::Rigidbody* body = GetRB();
    if (!body) return;
    body->SetKinematic(true);
    body->SetMass(WAITING_MASS);
    // Undoes the 0 that a hole's rim may have set.
    body->SetSleepThreshold(_defaultSleepThreshold);
}

// A kinematic body ignores forces and gravity, hence true to disable.
void Ball::DisablePhysics() { SetPhysics(true); }

void Ball::EnablePhysics() { SetPhysics(false); }

void Ball::SetPhysics(bool isKinematic) {
    if (engine::Rigidbody* body = GetRB()) body->SetKinematic(isKinematic);
}

void Ball::SetVelocity(const glm::vec3& velocity) {
    if (engine::Rigidbody* body = GetRB()) body->SetLinearVelocity(velocity);
}

void Ball::SetMass(float mass) {
    if (engine::Rigidbody* body = GetRB()) body->SetMass(mass);
}

void Ball::SetStrikeEffect(bool shown) {
    if (engine::GameObject* effect = strikeEffectObject.Get()) effect->SetActive(shown);
}

void Ball::OnScore(int32_t score) {
    if (_hasReported) return;
    // Set before the calls below, so that a listener or a second trigger that reports again is
    // turned away at the top.
    _hasReported = true;
    if (_source) {
        _source->AddScore(score);
    } else {
        engine::Log::Warning("A ball without a competitor ended; its result is dropped");
    }
    // Listeners run after the score is added and before the object is destroyed, so they can count
    // on the new total.
    onScore.Invoke();
    GetWorld().Destroy(GetGameObject());
}

}  // namespace game

/*
 * Turns ball collisions into lost hit points and, at zero, into a single break that releases the
 * particles, tells the subscribers and destroys the part, in that order.
 */
#include "game/Obstacle/Obstacle.h"

#include "game/MatchContracts/IBall.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

Obstacle::Obstacle(engine::Handle<engine::GameObject> particles, bool isBreakable, int32_t points)
    : breakParticles(particles), breakable(isBreakable), hitPoints(points) {}

void Obstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.other) return;
    if (IBall* ball = collision.other->GetComponent<IBall>()) OnHit(*ball);
}

void Obstacle::OnHit(IBall&) {
    if (!breakable || IsGoing()) return;
    --hitPoints;
    if (hitPoints <= 0) Break();
}

bool Obstacle::IsGoing() const {
    if (_broken) return true;
    // ObstacleManager destroys the placed root object, so the pending mark may sit on an ancestor
    // and not on this part.
    for (const engine::GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (object->IsDestroyPending()) return true;
    return false;
}

void Obstacle::Break() {
    // Set before the handlers run, so a hit that arrives during the break is already refused by
    // IsGoing.
    _broken = true;
    if (engine::GameObject* particles = breakParticles.Get()) {
        particles->SetParent(nullptr, /*worldPositionStays=*/true);
        particles->SetActive(true);
        if (auto* burst = particles->GetComponent<engine::ParticleBurst>()) burst->Play();
        onBreak.Invoke(*particles);
    }
    GetWorld().Destroy(GetGameObject());
}

}  // namespace game

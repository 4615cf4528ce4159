#include "game/Area/BallFallCollider.h"

#include "game/MatchContracts/IBall.h"

#include "engine/scene/GameObject.h"

namespace game {

void BallFallCollider::OnTriggerEnter(engine::GameObject& other) {
    if (other.GetComponent<IBall>()) _fallen.push_back(other.GetHandle());
}

void BallFallCollider::Update() {
    if (_fallen.empty()) return;
    const std::vector<engine::Handle<engine::GameObject>> fallen = std::move(_fallen);
    _fallen.clear();
    for (const auto& object : fallen) {
        // A ball destroyed meanwhile is gone; one that reported elsewhere ignores this.
        if (!object.IsAlive()) continue;
        if (IBall* ball = object->GetComponent<IBall>()) ball->OnScore(0);
    }
}

void BallFallCollider::OnDisable() { _fallen.clear(); }

}  // namespace game

/*
 * Moves a rig toward its follow target, turns it to its look-at target, then copies its pose to
 * the main camera if the registry names it the live rig. LateUpdate and SnapToTarget share that
 * path and differ only in the blend.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

void FollowCamera::SetDampingSeconds(float seconds) {
    // NaN, infinite and negative values become 0, which LateUpdate treats as no damping, so it
    // never divides by them.
    _dampingSeconds = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

bool FollowCamera::IsLive() const {
    auto* registry = GetWorld().GetSystem<CameraRegistry>();
    return registry && registry->GetLiveRig() == this;
}

void FollowCamera::OnEnable() {
    if (auto* registry = GetWorld().GetSystem<CameraRegistry>()) registry->RegisterRig(*this);
}

void FollowCamera::OnDisable() {
    if (auto* registry = GetWorld().GetSystem<CameraRegistry>()) registry->UnregisterRig(*this);
}

void FollowCamera::LateUpdate() {
    float blend = 1.0f;
    // Damping of 0.5 s and a 0.5 s frame give 1 - 1/e, about 0.63 of the remaining distance.
    if (_dampingSeconds > 0.0f) blend = 1.0f - std::exp(-GetWorld().GetTime().DeltaTime() / _dampingSeconds);
    MoveTowardGoal(blend);
}

void FollowCamera::SnapToTarget() { MoveTowardGoal(1.0f); }

void FollowCamera::MoveTowardGoal(float blend) {
    Transform& rig = GetTransform();
    if (GameObject* follow = _followTarget.Get()) {
        glm::vec3 goal = follow->GetTransform().Position() + _followOffset;
        rig.SetPosition(blend >= 1.0f ? goal : rig.Position() + (goal - rig.Position()) * blend);
    }
    // Turned after the move, so the rig aims from its new position; damping does not slow the
    // turn.
    if (GameObject* look = _lookAtTarget.Get()) rig.LookAt(look->GetTransform().Position() + _lookAtOffset);

    auto* registry = GetWorld().GetSystem<CameraRegistry>();
    if (!registry || registry->GetLiveRig() != this) return;
    Camera* main = registry->GetMainCamera();
    if (main && &main->GetGameObject() != &GetGameObject())
        main->GetTransform().SetPositionAndRotation(rig.Position(), rig.Rotation());
}

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {

// A virtual camera rig. Each LateUpdate it moves its own object to the follow target's
// position plus an offset, smoothly (damping in game time) or at once, and turns it to look at
// the look-at target. While it is the live rig (the highest priority among enabled rigs, see
// CameraRegistry), it also places the main camera's object at its own position and rotation,
// so enabling a rig with a higher priority takes over the view. A rig may sit on the camera's
// own object.
class FollowCamera final : public Component {
public:
    // Null or gone: the rig keeps its position.
    void SetFollowTarget(Handle<GameObject> target) { _followTarget = target; }
    Handle<GameObject> FollowTarget() const { return _followTarget; }
    // World-space offset from the follow target's position.
    void SetFollowOffset(const glm::vec3& offset) { _followOffset = offset; }
    glm::vec3 FollowOffset() const { return _followOffset; }

    // Null or gone: the rig keeps its rotation.
    void SetLookAtTarget(Handle<GameObject> target) { _lookAtTarget = target; }
    Handle<GameObject> LookAtTarget() const { return _lookAtTarget; }
    // World-space offset from the look-at target's position.
    void SetLookAtOffset(const glm::vec3& offset) { _lookAtOffset = offset; }

    // Game seconds for the distance to the goal to shrink by a factor e; 0 (the default)
    // follows at once. Negative values count as 0.
    void SetDampingSeconds(float seconds);
    float DampingSeconds() const { return _dampingSeconds; }

    // Among enabled rigs the highest priority is live; rigs only compete with rigs.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool IsLive() const;

    // Jumps to the goal now, ignoring damping, and places the main camera when live.
    void SnapToTarget();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MoveTowardGoal(float blend);

    Handle<GameObject> _followTarget;
    glm::vec3 _followOffset{0.0f};
    Handle<GameObject> _lookAtTarget;
    glm::vec3 _lookAtOffset{0.0f};
    float _dampingSeconds = 0.0f;
    int _priority = 10;
};

}  // namespace engine

#pragma once

namespace engine {

// Surface response of a collider. Two touching colliders combine their values:
//   friction:         the product of both frictions;
//   restitution:      the product of both restitutions (0 on either side: no bounce);
//   rolling friction: each side's rolling friction times the other side's friction, summed.
// So a ball with rolling friction 0.02 on a board with friction 0.5 feels 0.01.
struct PhysicsMaterial {
    float friction = 0.5f;         // 0 and above
    float rollingFriction = 0.0f;  // torque that opposes rolling, per newton of contact force (metres)
    float restitution = 0.0f;      // 0 (no bounce) to 1 (elastic)
};

}  // namespace engine

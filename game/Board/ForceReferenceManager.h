#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A position on the board area with the throw speed that brings a ball there.
struct ForceReferencePoint {
    engine::Handle<engine::GameObject> referenceTransform;
    float forceValue = 0.0f;  // metres per second
};

// The throw speeds of the opponents: the speed of the reference point nearest to a target.
class ForceReferenceManager final : public engine::Component {
public:
    static constexpr float FALLBACK_FORCE = 20.0f;

    explicit ForceReferenceManager(std::vector<ForceReferencePoint> points = {})
        : forceReferencePoints(std::move(points)) {}

    // The nearest live point's speed (the earlier wins a tie); without one, 20 and the warning
    // "Could not find a valid force reference point.".
    float GetForceForTarget(const glm::vec3& target) const;
    float GetForceForTargetTransform(const engine::Transform& target) const;

    std::vector<ForceReferencePoint> forceReferencePoints;
};

}  // namespace game

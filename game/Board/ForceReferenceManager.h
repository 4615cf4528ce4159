#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A position on the board area with the throw speed that brings a ball there.
struct ForceReferencePoint {
    engine::Handle<engine::GameObject> referenceTransform;  // its world position counts
    float forceValue = 0.0f;                                // metres per second
};

// The throw speeds of the opponents: the speed of the reference point nearest to a target.
// A component of the in-game scene, registered in its scope.
class ForceReferenceManager final : public engine::Component {
public:
    static constexpr float FALLBACK_FORCE = 20.0f;

    explicit ForceReferenceManager(std::vector<ForceReferencePoint> points = {})
        : forceReferencePoints(std::move(points)) {}

    // The speed of the live point nearest to target in 3D (the earlier one wins a tie); without
    // a live point, FALLBACK_FORCE and the warning "Could not find a valid force reference
    // point." on every call.
    float GetForceForTarget(const glm::vec3& target) const;
    float GetForceForTargetTransform(const engine::Transform& target) const;

    std::vector<ForceReferencePoint> forceReferencePoints;

private:
    // A point's world position, kept while its object's placement stays the same: every throw
    // measures the target against hundreds of points deep in the board's hierarchy.
    struct KnownPosition {
        engine::ObjectId object;
        uint64_t stamp = 0;  // the object's world change stamp when measured
        glm::vec3 position{0.0f};
        bool known = false;
    };
    glm::vec3 PositionOf(size_t index, const engine::GameObject& reference) const;

    mutable std::vector<KnownPosition> _positions;  // by index into forceReferencePoints
};

}  // namespace game

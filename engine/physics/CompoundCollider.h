#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveShape.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

// Several primitives placed relative to the collider's center, acting as one collider (one
// material, one layer, one trigger flag). On a Rigidbody, its inertia is estimated from the
// bounding box of the parts.
class CompoundCollider final : public Collider {
public:
    struct Part {
        PrimitiveShape shape;
        glm::vec3 position{0.0f};                    // relative to Center(), in local axes
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // relative to the object
    };

    void AddPart(const PrimitiveShape& shape, const glm::vec3& position,
                 const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    void ClearParts();
    const std::vector<Part>& Parts() const { return _parts; }

private:
    std::shared_ptr<const detail::ShapeData> BuildShape(const glm::vec3& scale) const override;

    std::vector<Part> _parts;
};

}  // namespace engine

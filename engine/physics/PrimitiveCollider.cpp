/*
 * Turns the primitive that the derived class describes through Shape(), with the given scale, into
 * shape data.
 */
#include "engine/physics/PrimitiveCollider.h"

#include "engine/physics/detail/ShapeData.h"

namespace engine {

std::shared_ptr<const detail::ShapeData> PrimitiveCollider::BuildShape(const glm::vec3& scale) const {
    return detail::BuildPrimitive(Shape(), scale);
}

}  // namespace engine

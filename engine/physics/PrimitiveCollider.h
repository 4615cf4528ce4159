#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveShape.h"

namespace engine {

// A collider made of one convex primitive; the concrete colliders only describe it.
class PrimitiveCollider : public Collider {
protected:
    virtual PrimitiveShape Shape() const = 0;

private:
    std::shared_ptr<const detail::ShapeData> BuildShape(const glm::vec3& scale) const final;
};

}  // namespace engine

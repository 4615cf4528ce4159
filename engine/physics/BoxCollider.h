/*
 * Keeps a box's full extents and supplies them through Shape() as a primitive description.
 */
#pragma once

#include "engine/physics/PrimitiveCollider.h"

namespace engine {

class BoxCollider final : public PrimitiveCollider {
public:
    explicit BoxCollider(const glm::vec3& sizeMeters = glm::vec3(1.0f)) : _size(sizeMeters) {}

    // Full extents along the object's local axes.
    glm::vec3 Size() const { return _size; }
    void SetSize(const glm::vec3& sizeMeters) {
        _size = sizeMeters;
        // Without this, the shape built from the old size would stay in use.
        MarkChanged();
    }

private:
    PrimitiveShape Shape() const override { return PrimitiveShape::Box(_size); }

    glm::vec3 _size;
};

}  // namespace engine

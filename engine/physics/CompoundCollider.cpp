/*
 * Gathers primitive parts and joins them into one shape on request; each change to the list
 * discards the cached shape.
 */
#include "engine/physics/CompoundCollider.h"

#include "engine/physics/detail/ShapeData.h"

namespace engine {

void CompoundCollider::AddPart(const PrimitiveShape& shape, const glm::vec3& position, const glm::quat& rotation) {
    _parts.push_back(Part{shape, position, rotation});
    MarkChanged();
}

void CompoundCollider::ClearParts() {
    _parts.clear();
    MarkChanged();
}

std::shared_ptr<const detail::ShapeData> CompoundCollider::BuildShape(const glm::vec3& scale) const {
    if (_parts.empty()) return nullptr;
    std::vector<detail::PlacedShape> placed;
    // Scale affects a part's size and offset but not its rotation: at scale (2, 1, 1), a part at x
    // = 3 lands at x = 6.
    for (const Part& part : _parts)
        placed.push_back(
            detail::PlacedShape{detail::BuildPrimitive(part.shape, scale), part.position * scale, part.rotation});
    return detail::BuildCompound(std::move(placed));
}

}  // namespace engine

/*
 * Owns a triangle mesh and keeps the collision shape made for each scale asked for.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/detail/ShapeData.h"

namespace engine {

CollisionMesh::CollisionMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {}

CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<const detail::ShapeData> CollisionMesh::ShapeAt(const glm::vec3& scale) const {
    // Scales match only when exactly equal. A null result is stored as well, so a failed build is
    // not repeated for that scale.
    for (const auto& [builtScale, shape] : _shapes)
        if (builtScale == scale) return shape;
    std::shared_ptr<const detail::ShapeData> shape = detail::BuildMesh(_vertices, _indices, scale);
    _shapes.emplace_back(scale, shape);
    return shape;
}

}  // namespace engine

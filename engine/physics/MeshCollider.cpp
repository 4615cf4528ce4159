#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/ShapeData.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine {

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    MarkChanged();
}

std::unique_ptr<detail::ShapeData> MeshCollider::BuildShape(const glm::vec3& scale) const {
    auto shape = detail::BuildMesh(_vertices, _indices, scale);
    if (!shape && !_indices.empty())
        Log::Error(fmt::format("{}: mesh collider with {} vertices and {} indices is malformed; it is ignored",
                               GetGameObject().Name(), _vertices.size(), _indices.size()));
    return shape;
}

}  // namespace engine

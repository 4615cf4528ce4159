/*
 * Turns a CollisionMesh into a collider, whether made from given arrays or shared with others.
 * BuildShape hands the work to the mesh, so colliders of one mesh at equal scale get the same
 * shape. The mesh pointer may be null, and the methods that read through it allow for that.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/ShapeData.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine {

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
    : _mesh(std::make_shared<const CollisionMesh>(std::move(vertices), std::move(indices))) {}

MeshCollider::MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : _mesh(std::move(mesh)) {}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    SetMesh(std::make_shared<const CollisionMesh>(std::move(vertices), std::move(indices)));
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // Replaces only this collider's reference; others that share the old mesh keep it.
    _mesh = std::move(mesh);
    MarkChanged();
}

const std::vector<glm::vec3>& MeshCollider::Vertices() const {
    // Static, so the returned reference stays valid when there is no mesh.
    static const std::vector<glm::vec3> none;
    return _mesh ? _mesh->Vertices() : none;
}

const std::vector<uint32_t>& MeshCollider::Indices() const {
    static const std::vector<uint32_t> none;
    return _mesh ? _mesh->Indices() : none;
}

std::shared_ptr<const detail::ShapeData> MeshCollider::BuildShape(const glm::vec3& scale) const {
    if (!_mesh) return nullptr;
    auto shape = _mesh->ShapeAt(scale);
    // Null with no indices is just an empty mesh and passes quietly; null with indices is an error
    // worth logging.
    if (!shape && !_mesh->Indices().empty())
        Log::Error(fmt::format("{}: mesh collider with {} vertices and {} indices is malformed; it is ignored",
                               GetGameObject().Name(), _mesh->Vertices().size(), _mesh->Indices().size()));
    return shape;
}

}  // namespace engine

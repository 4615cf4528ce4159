#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Static triangle-mesh geometry, such as a board with holes cut in it. Triangles collide from
// both sides; shared edges between neighbouring triangles are smoothed so a ball rolls across
// them without bumps. Static only: on an object with a Rigidbody it takes no part (logged).
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    // Shares the mesh, and with it the built collision shape, with every other collider of it.
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh);

    // Vertices in the object's local space (metres, before scale); three indices per triangle.
    // A mesh whose index count is not a multiple of 3 or that refers past the vertices is
    // rejected (logged) and builds nothing.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    const std::vector<glm::vec3>& Vertices() const;
    const std::vector<uint32_t>& Indices() const;

private:
    std::shared_ptr<const detail::ShapeData> BuildShape(const glm::vec3& scale) const override;
    bool CanMove() const override { return false; }

    std::shared_ptr<const CollisionMesh> _mesh;  // null: no mesh
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct ShapeData;
}

// Triangles for mesh colliders to share: vertices in the object's local space (metres, before
// scale), three indices per triangle. Every collider of one mesh uses one collision shape per
// scale, built the first time one of them joins the physics world. Never changes once made.
class CollisionMesh {
public:
    CollisionMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }

    // The shape at the absolute lossy scale of an object; null for an empty or malformed mesh.
    std::shared_ptr<const detail::ShapeData> ShapeAt(const glm::vec3& scale) const;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<uint32_t> _indices;
    mutable std::vector<std::pair<glm::vec3, std::shared_ptr<const detail::ShapeData>>> _shapes;  // by scale
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// A triangle mesh in an object's local space: one normal per position, three indices per
// triangle. Triangles run counter-clockwise on screen when seen from their front (OpenGL's
// default front face under Camera::ProjectionMatrix); in numbers, cross(b - a, c - a) points
// away from the normal, as the axes are left-handed.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;

    // Normals match positions one to one, indices come in threes and stay below the vertex
    // count, and every number is finite.
    bool IsValid() const;
    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine

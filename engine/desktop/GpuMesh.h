#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <span>

namespace engine {

// Triangles uploaded once to GPU buffers: positions and normals per vertex, 32-bit indices.
// Needs a current GL context for its whole life.
class GpuMesh {
public:
    // normals must be as many as positions; every index must name a vertex.
    GpuMesh(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
            std::span<const uint32_t> indices);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    GLuint _vertexArray = 0;
    GLuint _positionBuffer = 0;
    GLuint _normalBuffer = 0;
    GLuint _indexBuffer = 0;
    GLsizei _indexCount = 0;
};

}  // namespace engine

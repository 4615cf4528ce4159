/*
 * Copies mesh data into static GL buffers and records their layout in a vertex array, so that
 * drawing needs only that one binding.
 */
#include "engine/desktop/GpuMesh.h"

namespace engine {

namespace {

GLuint Upload(GLenum target, const void* data, size_t bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The buffer stays bound on return; the constructor relies on this when it sets attribute
    // pointers.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    return buffer;
}

}  // namespace

GpuMesh::GpuMesh(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                 std::span<const uint32_t> indices)
    : _indexCount(static_cast<GLsizei>(indices.size())) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    _positionBuffer = Upload(GL_ARRAY_BUFFER, positions.data(), positions.size_bytes());
    glEnableVertexAttribArray(0);
    // This ties attribute 0 to the buffer bound now, so it must come before the normals are
    // uploaded.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    _normalBuffer = Upload(GL_ARRAY_BUFFER, normals.data(), normals.size_bytes());
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    // The vertex array stores the index buffer binding, so this upload must happen while it is
    // bound.
    _indexBuffer = Upload(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size_bytes());
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_normalBuffer);
    glDeleteBuffers(1, &_positionBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GpuMesh::Draw() const {
    glBindVertexArray(_vertexArray);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine

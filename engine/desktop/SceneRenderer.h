#pragma once

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/GpuMesh.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshShape.h"

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Camera;
class LogicalScreen;
class MeshRenderer;
class World;

// The 3D pass: the main camera's view of every active, visible mesh renderer and particle,
// inside the letterboxed logical screen, lit by one directional light plus ambient light.
// Meshes are uploaded on first use and kept for the renderer's life. Needs a current GL context
// for its whole life.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the letterbox viewport to the first active Sky's colour (the camera's background
    // without one) and draws; with no main camera the viewport stays black.
    void Render(World& world, const LogicalScreen& screen, glm::ivec2 framebufferSize);

private:
    struct Lighting {
        glm::vec3 towardLight;  // unit length, world space
        glm::vec3 colour;
        glm::vec3 ambient;
    };

    struct CustomMesh {
        std::weak_ptr<const MeshData> source;  // expired: the entry goes at the next frame
        std::unique_ptr<GpuMesh> mesh;
    };

    static Lighting FindLighting(World& world);
    void BeginPass(const Camera& camera, const Lighting& light);
    const GpuMesh& MeshFor(const MeshRenderer& renderer);
    const GpuMesh& PrimitiveMesh(const MeshShape& shape);
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour);
    void DrawParticles(World& world);

    GlProgram _program;
    GLint _modelLocation;
    GLint _viewProjectionLocation;
    GLint _normalMatrixLocation;
    GLint _colourLocation;
    GLint _towardLightLocation;
    GLint _lightColourLocation;
    GLint _ambientLocation;
    // Few distinct shapes are in use, so a list searched in order serves.
    std::vector<std::pair<MeshShape, std::unique_ptr<GpuMesh>>> _primitives;
    std::unordered_map<const MeshData*, CustomMesh> _customMeshes;
};

}  // namespace engine

/*
 * Draws the main camera's view of the world's meshes and particles with one lit shader. Render
 * clears the viewport to the background, BeginPass sets the state and uniforms shared by the whole
 * pass, and DrawMesh adds what differs per object. GPU meshes are cached between frames:
 * primitives by shape, custom meshes by the address of their source data. Depth testing is off
 * again at the end, while blending and culling stay on.
 */
#include "engine/desktop/SceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/input/LogicalScreen.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Sky.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
    vNormal = uNormalMatrix * inNormal;
    gl_Position = uViewProjection * uModel * vec4(inPosition, 1.0);
}
)";

// The normal is normalised per fragment because scaling and interpolation change its length;
// uTowardLight is used as given and must be a unit vector. With the default light, a white surface
// facing it gets 0.35 + 0.75 = 1.10, and one facing away gets 0.35.
constexpr const char* FRAGMENT_SHADER = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColour;
uniform vec3 uTowardLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
out vec4 outColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), uTowardLight), 0.0);
    outColor = vec4(uColour.rgb * (uAmbient + uLightColour * diffuse), uColour.a);
}
)";

// With no Light in the world: from above, a little from the left and from behind the viewer.
constexpr glm::vec3 DEFAULT_LIGHT_TRAVEL{0.4f, -0.8f, 0.45f};
constexpr glm::vec3 DEFAULT_LIGHT_COLOUR{0.75f};
constexpr glm::vec3 AMBIENT{0.35f};

// Particles are tiny: a coarse ball reads as round.
MeshShape ParticleShape() {
    MeshShape shape = MeshShape::Sphere(0.5f);
    shape.segments = 8;
    return shape;
}

std::unique_ptr<GpuMesh> Upload(const MeshData& data) {
    return std::make_unique<GpuMesh>(data.positions, data.normals, data.indices);
}

// Active components of a type across every scene, in hierarchy order.
template <class T>
std::vector<T*> ActiveComponents(World& world) {
    std::vector<T*> found;
    for (size_t i = 0; i < world.SceneCount(); ++i) {
        for (T* component : world.SceneAt(i).FindComponents<T>(false)) {
            // The component's own state is checked here as well, so callers can use the results
            // directly.
            if (component->IsActiveAndEnabled()) found.push_back(component);
        }
    }
    return found;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : _program(VERTEX_SHADER, FRAGMENT_SHADER),
      _modelLocation(_program.Uniform("uModel")),
      _viewProjectionLocation(_program.Uniform("uViewProjection")),
      _normalMatrixLocation(_program.Uniform("uNormalMatrix")),
      _colourLocation(_program.Uniform("uColour")),
      _towardLightLocation(_program.Uniform("uTowardLight")),
      _lightColourLocation(_program.Uniform("uLightColour")),
      _ambientLocation(_program.Uniform("uAmbient")) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(World& world, const LogicalScreen& screen, glm::ivec2 framebufferSize) {
    // Runs before any lookup: the keys are raw addresses, and new mesh data placed at a freed
    // address must not find the old GPU mesh.
    std::erase_if(_customMeshes, [](const auto& entry) { return entry.second.source.expired(); });

    const CameraRegistry* cameras = world.GetSystem<CameraRegistry>();
    const Camera* camera = cameras ? cameras->GetMainCamera() : nullptr;
    // With no camera the framebuffer keeps what the caller cleared it to.
    if (!camera) return;

    // GL counts viewport rows from the bottom.
    const WindowRect viewport = screen.Viewport();
    const GLint x = static_cast<GLint>(viewport.x);
    // A viewport 100 from the top and 700 high in a 1000 pixel framebuffer starts at 1000 - 100 -
    // 700 = 200.
    const GLint y = static_cast<GLint>(static_cast<float>(framebufferSize.y) - viewport.y - viewport.height);
    const GLsizei width = static_cast<GLsizei>(viewport.width);
    const GLsizei height = static_cast<GLsizei>(viewport.height);
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box, so this keeps the background colour
    // off the bars around it.
    glEnable(GL_SCISSOR_TEST);
    const std::vector<Sky*> skies = ActiveComponents<Sky>(world);
    // The first active Sky overrides the camera's own background colour.
    const glm::vec4 background = skies.empty() ? camera->BackgroundColor() : skies.front()->Color();
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    BeginPass(*camera, FindLighting(world));
    for (const MeshRenderer* renderer : ActiveComponents<MeshRenderer>(world)) {
        if (!renderer->ShouldDraw()) continue;
        DrawMesh(MeshFor(*renderer), renderer->GetTransform().LocalToWorldMatrix(), renderer->Color());
    }
    DrawParticles(world);

    glDisable(GL_DEPTH_TEST);
    // The UI is drawn next over the full framebuffer, so the viewport is widened again.
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
}

SceneRenderer::Lighting SceneRenderer::FindLighting(World& world) {
    const std::vector<Light*> lights = ActiveComponents<Light>(world);
    // The shader wants the direction toward the light, hence the minus sign here and below.
    if (lights.empty()) return {-glm::normalize(DEFAULT_LIGHT_TRAVEL), DEFAULT_LIGHT_COLOUR, AMBIENT};
    // Only the first active light counts; any others are ignored.
    const Light& light = *lights.front();
    return {-light.Direction(), light.Color() * light.Intensity(), AMBIENT};
}

void SceneRenderer::BeginPass(const Camera& camera, const Lighting& light) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    // The view is applied first, then the projection; the product is the same for each object in
    // the pass.
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glUniformMatrix4fv(_viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_towardLightLocation, 1, glm::value_ptr(light.towardLight));
    glUniform3fv(_lightColourLocation, 1, glm::value_ptr(light.colour));
    glUniform3fv(_ambientLocation, 1, glm::value_ptr(light.ambient));
}

const GpuMesh& SceneRenderer::MeshFor(const MeshRenderer& renderer) {
    const std::shared_ptr<const MeshData>& custom = renderer.CustomMesh();
    if (!custom) return PrimitiveMesh(renderer.Shape());
    // A first lookup inserts an empty entry, which the next line fills, so each custom mesh is
    // uploaded once while its source lives.
    CustomMesh& entry = _customMeshes[custom.get()];
    if (!entry.mesh) entry = {custom, Upload(*custom)};
    return *entry.mesh;
}

const GpuMesh& SceneRenderer::PrimitiveMesh(const MeshShape& shape) {
    const auto found = std::find_if(_primitives.begin(), _primitives.end(),
                                    [&](const auto& entry) { return entry.first == shape; });
    if (found != _primitives.end()) return *found->second;
    // The mesh sits behind a pointer, so references handed out earlier survive when the vector
    // grows.
    _primitives.emplace_back(shape, Upload(GenerateMesh(shape)));
    return *_primitives.back().second;
}

void SceneRenderer::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour) {
    const glm::mat3 linear(model);
    // Uneven scaling would tilt normals off the surface. Under a scale of (2, 1, 1) the normal (1,
    // 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched tangent (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring scale turns the triangles' winding around.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CW : GL_CCW);
    glUniformMatrix4fv(_modelLocation, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(_normalMatrixLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(_colourLocation, 1, glm::value_ptr(colour));
    mesh.Draw();
}

void SceneRenderer::DrawParticles(World& world) {
    const GpuMesh* ball = nullptr;
    for (const ParticleBurst* burst : ActiveComponents<ParticleBurst>(world)) {
        if (burst->Particles().empty()) continue;
        // Fetched at the first burst that has particles, then shared by the rest, so a frame
        // without any does no lookup.
        if (!ball) ball = &PrimitiveMesh(ParticleShape());
        const ParticleBurstSettings& settings = burst->Settings();
        for (const Particle& particle : burst->Particles()) {
            // The scale applies first, around the ball's own centre, so size does not shift the
            // particle's position.
            const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), particle.position),
                                               glm::vec3(settings.size));
            DrawMesh(*ball, model, settings.color);
        }
    }
}

}  // namespace engine

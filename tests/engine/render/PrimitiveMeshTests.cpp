/*
 * Generates the built-in shapes and checks their geometry, then checks that a renderer turns down
 * a broken custom mesh. One parameterised test runs over a table of shapes, and for each it looks
 * at validity, unit normals, bounds and triangle winding. The renderer test keeps a good mesh in
 * place while a bad one is offered.
 */
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include "RenderFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <string>

namespace engine::test {
namespace {

struct ShapeCase {
    const char* name;
    MeshShape shape;
    glm::vec3 min, max;  // expected bounds
};

class PrimitiveMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMesh, IsValidFacesOutwardAndFillsItsBounds) {
    const ShapeCase& c = GetParam();
    MeshData mesh = GenerateMesh(c.shape);
    ASSERT_TRUE(mesh.IsValid());
    ASSERT_GT(mesh.TriangleCount(), 0u);

    // Starting low far above and high far below any real coordinate lets the first vertex replace
    // both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        low = glm::min(low, mesh.positions[i]);
        high = glm::max(high, mesh.positions[i]);
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(glm::all(glm::epsilonEqual(low, c.min, 1e-4f))) << low.x << " " << low.y << " " << low.z;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(high, c.max, 1e-4f))) << high.x << " " << high.y << " " << high.z;

    // Front faces wind counter-clockwise on screen: in left-handed numbers the cross product
    // points away from the normal.
    size_t wrong = 0;
    // Three consecutive indices form a triangle; the step relies on the count being a multiple of
    // three.
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], d = mesh.indices[t + 2];
        glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[d] - mesh.positions[a]);
        // An upward face with edges (1,0,0) and (0,0,1) gives the cross product (0,-1,0); against
        // three upward normals the dot product is -3, which is right. Swapping the edges gives +3
        // and counts as wrong, and so does a triangle without area, whose product is 0. Summing
        // the normals lets curved shapes pass, where the three corners differ.
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[d]) >= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
}

// Shapes are centred on the origin, so bounds are half the size each way: a box of 2 by 1 by 4
// spans -1 to 1, -0.5 to 0.5 and -2 to 2. The torus reaches 1 + 0.25 = 1.25 sideways but 0.25 up,
// and the capsule's height of 2 includes its round ends.
INSTANTIATE_TEST_SUITE_P(
    MeshShape, PrimitiveMesh,
    ::testing::Values(ShapeCase{"Box", MeshShape::Box({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}},
                      ShapeCase{"Sphere", MeshShape::Sphere(), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Cylinder", MeshShape::Cylinder(0.5f, 3.0f), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
                      ShapeCase{"Plane", MeshShape::Plane(10, 2), {-5, 0, -1}, {5, 0, 1}},
                      ShapeCase{
                          "Torus", MeshShape::Torus(1.0f, 0.25f), {-1.25f, -0.25f, -1.25f}, {1.25f, 0.25f, 1.25f}},
                      ShapeCase{"Capsule", MeshShape::Capsule(0.5f, 2.0f), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      ShapeCase{"Cone", MeshShape::Cone(1.0f, 2.0f), {-1, -1, -1}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshRenderer, RefusesAnInvalidCustomMesh) {
    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
    GameObject& board = world.CreateScene("Test").CreateObject("Board");
    auto& renderer = board.AddComponent<MeshRenderer>(MeshShape::Box(), glm::vec4(1, 0, 0, 1));

    auto good = std::make_shared<MeshData>(GenerateMesh(MeshShape::Plane()));
    EXPECT_TRUE(renderer.SetCustomMesh(good));

    // Works on a copy, because the good mesh is still held by the renderer and compared at the
    // end.
    auto bad = std::make_shared<MeshData>(*good);
    // Adds a whole triangle, so the index count stays a multiple of three and the refusal has to
    // come from the indices themselves.
    bad->indices.push_back(99);
    bad->indices.push_back(0);
    bad->indices.push_back(1);
    LogCapture log;
    EXPECT_FALSE(renderer.SetCustomMesh(bad));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid mesh refused for Board"));
    // A refused mesh must leave the earlier one in place, checked by pointer.
    EXPECT_EQ(renderer.CustomMesh(), good);
}

}  // namespace
}  // namespace engine::test

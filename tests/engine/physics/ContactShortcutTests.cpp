#include "engine/physics/detail/SphereBoxAlgorithm.h"
#include "engine/physics/detail/SphereMeshAlgorithm.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::detail {
namespace {

constexpr float RADIUS = 0.2f;

// A flat grid of 0.25 m cells with a square well cut into it (walls down to -0.5 m), and a
// sliver standing beside it: faces, seams, vertices, walls and a near-degenerate triangle. It
// lies away from its shape's origin, as a board's surface lies away from the board's.
struct TestMesh {
    static inline const btVector3 OFFSET{12.0f, 5.0f, 9.0f};

    TestMesh() {
        auto quad = [this](const btVector3& a, const btVector3& b, const btVector3& c, const btVector3& d) {
            triangles.addTriangle(a + OFFSET, b + OFFSET, c + OFFSET);
            triangles.addTriangle(a + OFFSET, c + OFFSET, d + OFFSET);
        };
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                if ((row == 2 || row == 3) && (column == 2 || column == 3)) continue;  // the well
                const float x = -0.75f + 0.25f * column;
                const float z = -0.75f + 0.25f * row;
                quad({x, 0, z}, {x, 0, z + 0.25f}, {x + 0.25f, 0, z + 0.25f}, {x + 0.25f, 0, z});
            }
        }
        const float h = 0.25f;
        quad({-h, 0, -h}, {h, 0, -h}, {h, -0.5f, -h}, {-h, -0.5f, -h});
        quad({-h, 0, h}, {-h, -0.5f, h}, {h, -0.5f, h}, {h, 0, h});
        quad({-h, 0, -h}, {-h, -0.5f, -h}, {-h, -0.5f, h}, {-h, 0, h});
        quad({h, 0, -h}, {h, 0, h}, {h, -0.5f, h}, {h, -0.5f, -h});
        triangles.addTriangle(btVector3(0.6f, 0.0f, 0.6f) + OFFSET, btVector3(0.7f, 0.0f, 0.7f) + OFFSET,
                              btVector3(0.65f, 1e-5f, 0.65f) + OFFSET);
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// A collision world holding a sphere and one other object, with or without our algorithms.
struct Scene {
    Scene(btCollisionShape& otherShape, bool registered) {
        if (registered) {
            SphereMeshAlgorithm::Register(dispatcher, configuration, sphereMesh, meshSphere);
            SphereBoxAlgorithm::Register(dispatcher, configuration, sphereBox);
        }
        other.setCollisionShape(&otherShape);
        other.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(0.4f, -0.1f, 2.0f)));
        sphere.setCollisionShape(&sphereShape);
        world.addCollisionObject(&other);
        world.addCollisionObject(&sphere);
    }
    ~Scene() {
        world.removeCollisionObject(&sphere);
        world.removeCollisionObject(&other);
    }

    void PlaceSphere(const btVector3& inOtherSpace) {
        sphere.setWorldTransform(btTransform(btQuaternion::getIdentity(), other.getWorldTransform() * inOtherSpace));
        world.performDiscreteCollisionDetection();
    }

    btDefaultCollisionConfiguration configuration;
    SphereMeshAlgorithm::CreateFunc sphereMesh;
    SphereMeshAlgorithm::CreateFunc meshSphere;
    SphereBoxAlgorithm::CreateFunc sphereBox;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btSphereShape sphereShape{RADIUS};
    btCollisionObject other;
    btCollisionObject sphere;
};

bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }

// Bullet's own algorithm and ours see the same ball move around the other shape, one position
// per step, so the persistent manifolds are refreshed and reduced along the way as in a match.
template <class Algorithm>
void ExpectBulletsContacts(btCollisionShape& otherShape, const std::vector<float>& heights, float extent,
                           const btVector3& around = btVector3(0, 0, 0)) {
    Scene bullet(otherShape, false);
    Scene ours(otherShape, true);
    int steps = 0;
    int touching = 0;
    for (float y : heights) {
        for (float z = -extent; z <= extent; z += 0.0625f) {
            for (float x = -extent; x <= extent; x += 0.0375f) {
                bullet.PlaceSphere(around + btVector3(x, y, z));
                ours.PlaceSphere(around + btVector3(x, y, z));
                ++steps;
                ASSERT_EQ(ours.dispatcher.getNumManifolds(), bullet.dispatcher.getNumManifolds());
                for (int m = 0; m < bullet.dispatcher.getNumManifolds(); ++m) {
                    const btPersistentManifold& expected = *bullet.dispatcher.getManifoldByIndexInternal(m);
                    const btPersistentManifold& actual = *ours.dispatcher.getManifoldByIndexInternal(m);
                    ASSERT_EQ(actual.getNumContacts(), expected.getNumContacts()) << "at " << x << " " << y << " " << z;
                    touching += expected.getNumContacts() > 0 ? 1 : 0;
                    for (int p = 0; p < expected.getNumContacts(); ++p) {
                        const btManifoldPoint& e = expected.getContactPoint(p);
                        const btManifoldPoint& a = actual.getContactPoint(p);
                        EXPECT_TRUE(SameBits(a.m_positionWorldOnB, e.m_positionWorldOnB));
                        EXPECT_TRUE(SameBits(a.m_normalWorldOnB, e.m_normalWorldOnB));
                        EXPECT_EQ(std::memcmp(&a.m_distance1, &e.m_distance1, sizeof(btScalar)), 0);
                        EXPECT_EQ(a.m_index1, e.m_index1);
                        EXPECT_EQ(a.getLifeTime(), e.getLifeTime());
                    }
                }
            }
        }
    }
    // The sweep touches often and misses often.
    EXPECT_GT(touching, steps / 5);
    EXPECT_LT(touching, steps - steps / 5);
    // The pair really went through the registered algorithm.
    const btBroadphasePairArray& pairs = ours.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    ASSERT_EQ(pairs.size(), 1);
    EXPECT_NE(dynamic_cast<Algorithm*>(pairs[0].m_algorithm), nullptr);
}

TEST(ContactShortcuts, SphereOnAMeshFindsTheContactsOfBulletsOwnAlgorithmBitForBit) {
    TestMesh mesh;
    ExpectBulletsContacts<SphereMeshAlgorithm>(*mesh.shape, {0.35f, 0.205f, 0.2f, 0.19f, 0.05f, -0.3f}, 0.8f,
                                               TestMesh::OFFSET);
}

TEST(ContactShortcuts, SphereAtABoxFindsTheContactsOfBulletsOwnAlgorithmBitForBit) {
    btBoxShape box(btVector3(0.5f, 0.3f, 0.4f));
    ExpectBulletsContacts<SphereBoxAlgorithm>(box, {0.75f, 0.505f, 0.5f, 0.49f, 0.2f, -0.1f}, 0.8f);
}

}  // namespace
}  // namespace engine::detail

/*
 * Builds Bullet collision shapes from primitives, triangle meshes and lists of placed parts, with
 * the object's scale already worked into their sizes. Each builder returns a ShapeData that owns
 * the shape together with whatever the shape points to, because Bullet keeps raw pointers to mesh
 * arrays and child shapes. Sizes of primitives are forced to a small positive minimum, while a
 * malformed mesh is refused with null.
 */
#include "engine/physics/detail/ShapeData.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsMemory.h"
#include "engine/platform/BlockPool.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Before any shape exists (see PhysicsMemory.h).
[[maybe_unused]] const bool POOLED_MEMORY = UsePooledPhysicsMemory();

constexpr float MIN_SIZE_METERS = 0.001f;
constexpr float DEFAULT_MARGIN_METERS = 0.04f;
constexpr float MESH_MARGIN_METERS = 0.004f;

// Zero, negative, infinite and NaN sizes all become the minimum.
float Positive(float value) { return std::isfinite(value) ? std::max(value, MIN_SIZE_METERS) : MIN_SIZE_METERS; }

// Boxes and cylinders keep their margin inside the shape; a thin board needs a margin smaller
// than its half thickness or its collision shape collapses.
void FitMargin(btCollisionShape& shape, float smallestHalfExtent) {
    // A half extent of 0.05 gets a margin of 0.01; from 0.2 upwards the default of 0.04 applies.
    shape.setMargin(std::min(DEFAULT_MARGIN_METERS, 0.2f * smallestHalfExtent));
}

}  // namespace

// The triangle array points into the two vectors, so neither may be resized once it has been made.
struct MeshStorage {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    btTriangleInfoMap edgeInfo;
};

// Defined here, where MeshStorage and btCollisionShape are complete types; the unique_ptr members
// need that to destroy them.
ShapeData::ShapeData() = default;
ShapeData::~ShapeData() = default;

namespace {

// Places the object and its reference count in a single pool block.
std::shared_ptr<ShapeData> NewShapeData() { return std::allocate_shared<ShapeData>(PoolAllocator<ShapeData>()); }

}  // namespace

std::shared_ptr<ShapeData> BuildPrimitive(const PrimitiveShape& primitive, const glm::vec3& scale) {
    auto data = NewShapeData();
    switch (primitive.kind) {
        case PrimitiveShape::Kind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 1) becomes 1.
            const float radius = Positive(primitive.radius * std::max({scale.x, scale.y, scale.z}));
            data->shape = std::make_unique<btSphereShape>(radius);
            data->innerRadius = radius;
            break;
        }
        case PrimitiveShape::Kind::Box: {
            const glm::vec3 half(Positive(0.5f * primitive.size.x * scale.x),
                                 Positive(0.5f * primitive.size.y * scale.y),
                                 Positive(0.5f * primitive.size.z * scale.z));
            data->shape = std::make_unique<btBoxShape>(ToBt(half));
            data->innerRadius = std::min({half.x, half.y, half.z});
            FitMargin(*data->shape, data->innerRadius);
            break;
        }
        case PrimitiveShape::Kind::Cylinder: {
            // The axis of a cylinder is y, so only x and z can widen it, and the larger one is
            // used to keep it round.
            const float radius = Positive(primitive.radius * std::max(scale.x, scale.z));
            const float halfHeight = Positive(0.5f * primitive.height * scale.y);
            data->shape = std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius));
            data->innerRadius = std::min(radius, halfHeight);
            FitMargin(*data->shape, data->innerRadius);
            break;
        }
        case PrimitiveShape::Kind::Capsule: {
            const float radius = Positive(primitive.radius * std::max(scale.x, scale.z));
            // The height includes both caps. Height 2 with radius 0.5 leaves a straight part of 1;
            // height 0.5 leaves none, and the capsule becomes a ball.
            const float height = std::isfinite(primitive.height) ? primitive.height * scale.y : 0.0f;
            // Bullet measures only the straight part between the two caps.
            const float straight = std::max(0.0f, height - 2.0f * radius);
            data->shape = std::make_unique<btCapsuleShape>(radius, straight);
            data->innerRadius = radius;
            break;
        }
    }
    return data;
}

std::shared_ptr<ShapeData> BuildMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices,
                                     const glm::vec3& scale) {
    // The indices must form whole triangles, three apiece.
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) return nullptr;
    // Bullet takes the vertex count as an int.
    if (vertices.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    // An index past the end would make Bullet read outside the vertex array.
    for (uint32_t index : indices)
        if (index >= vertices.size()) return nullptr;

    auto data = NewShapeData();
    data->mesh = std::make_unique<MeshStorage>();
    MeshStorage& mesh = *data->mesh;
    mesh.vertices.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices) {
        mesh.vertices.push_back(v.x * scale.x);
        mesh.vertices.push_back(v.y * scale.y);
        mesh.vertices.push_back(v.z * scale.z);
    }
    // Converting to int loses nothing, since the checks above keep each index below a vertex count
    // that fits an int.
    mesh.indices.assign(indices.begin(), indices.end());
    mesh.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), mesh.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), mesh.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    // The constructor builds its search tree from the triangles, so the arrays must be filled by
    // now.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.triangles.get(), true);
    // Widens the search for triangles near a body: with none, a ball resting exactly on the
    // surface can miss every triangle for a step and drop by a step of gravity.
    shape->setMargin(MESH_MARGIN_METERS);
    // Records how neighbouring triangles meet and attaches the map to the shape; the edge
    // smoothing in Simulation relies on it when contacts are added.
    btGenerateInternalEdgeInfo(shape.get(), &mesh.edgeInfo);
    data->shape = std::move(shape);
    return data;
}

std::shared_ptr<ShapeData> BuildCompound(std::vector<PlacedShape> parts) {
    auto data = NewShapeData();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    float innerRadius = std::numeric_limits<float>::max();
    for (PlacedShape& part : parts) {
        if (!part.shape || !part.shape->shape) continue;
        // The compound stores only a raw pointer to the child, so the part is kept alive in
        // data->parts below.
        compound->addChildShape(ToBt(part.position, part.rotation), part.shape->shape.get());
        // The smallest part decides: radii of 0.5 and 0.2 give 0.2.
        innerRadius = std::min(innerRadius, part.shape->innerRadius);
        data->parts.push_back(std::move(part.shape));
    }
    // Without usable parts the starting value would remain, a huge radius for a shape that has no
    // inside.
    data->innerRadius = data->parts.empty() ? 0.0f : innerRadius;
    data->shape = std::move(compound);
    return data;
}

std::shared_ptr<ShapeData> BuildEmpty() {
    auto data = NewShapeData();
    data->shape = std::make_unique<btEmptyShape>();
    return data;
}

}  // namespace engine::detail

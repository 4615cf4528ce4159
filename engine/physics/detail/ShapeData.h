#pragma once

#include "engine/physics/PrimitiveShape.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionShape;

namespace engine::detail {

struct MeshStorage;

// A built collision shape with everything it points into. Members go in reverse order, so the
// shape dies before the parts and mesh data it refers to. Never changed once built, so bodies
// may share it (colliders keep theirs across disable and enable; identical meshes share one).
struct ShapeData {
    ShapeData();
    ~ShapeData();

    std::unique_ptr<MeshStorage> mesh;                    // triangle data of a mesh shape
    std::vector<std::shared_ptr<const ShapeData>> parts;  // children of a compound shape
    std::unique_ptr<btCollisionShape> shape;
    // Radius of a sphere around the shape's origin that fits inside it; 0 when none does
    // (meshes, empty shapes). Sizes the continuous-collision sweep.
    float innerRadius = 0.0f;

    bool IsMesh() const { return mesh != nullptr; }
};

struct PlacedShape {
    std::shared_ptr<const ShapeData> shape;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Shapes are made in BlockPool memory. `scale` is the absolute lossy scale of the object,
// applied to sizes along its axes.
std::shared_ptr<ShapeData> BuildPrimitive(const PrimitiveShape& primitive, const glm::vec3& scale);
// Null for an empty or malformed mesh.
std::shared_ptr<ShapeData> BuildMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices,
                                     const glm::vec3& scale);
std::shared_ptr<ShapeData> BuildCompound(std::vector<PlacedShape> parts);
// A shape that touches nothing, for a rigid body without colliders.
std::shared_ptr<ShapeData> BuildEmpty();

}  // namespace engine::detail

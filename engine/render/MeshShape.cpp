/*
 * Builds a shape for each primitive by setting its type and own dimensions and leaving the other
 * fields at their defaults. Because equality compares every field, two shapes from the same
 * function with equal arguments match. Values are stored as given, with no range check.
 */
#include "engine/render/MeshShape.h"

namespace engine {

MeshShape MeshShape::Box(const glm::vec3& size) {
    MeshShape shape;
    shape.type = PrimitiveType::Box;
    shape.size = size;
    return shape;
}

MeshShape MeshShape::Sphere(float radius) {
    MeshShape shape;
    shape.type = PrimitiveType::Sphere;
    shape.radius = radius;
    return shape;
}

MeshShape MeshShape::Cylinder(float radius, float height) {
    MeshShape shape;
    shape.type = PrimitiveType::Cylinder;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

MeshShape MeshShape::Plane(float width, float depth) {
    MeshShape shape;
    shape.type = PrimitiveType::Plane;
    // Width goes to x and depth to z; a plane has no thickness, so y is 0.
    shape.size = {width, 0.0f, depth};
    return shape;
}

MeshShape MeshShape::Torus(float radius, float tubeRadius) {
    MeshShape shape;
    shape.type = PrimitiveType::Torus;
    shape.radius = radius;
    shape.tubeRadius = tubeRadius;
    return shape;
}

MeshShape MeshShape::Capsule(float radius, float height) {
    MeshShape shape;
    shape.type = PrimitiveType::Capsule;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

MeshShape MeshShape::Cone(float radius, float height) {
    MeshShape shape;
    shape.type = PrimitiveType::Cone;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

}  // namespace engine

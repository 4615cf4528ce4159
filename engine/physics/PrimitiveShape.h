#pragma once

#include <glm/glm.hpp>

namespace engine {

// A convex primitive in its own space, in metres. Cylinders and capsules stand along local +y.
struct PrimitiveShape {
    enum class Kind { Sphere, Box, Cylinder, Capsule };

    Kind kind = Kind::Sphere;
    float radius = 0.5f;   // sphere, cylinder, capsule
    float height = 1.0f;   // cylinder; capsule from tip to tip (at least 2 * radius)
    glm::vec3 size{1.0f};  // box: full extents

    static PrimitiveShape Sphere(float radius) { return {Kind::Sphere, radius, 0.0f, glm::vec3(0.0f)}; }
    static PrimitiveShape Box(const glm::vec3& size) { return {Kind::Box, 0.0f, 0.0f, size}; }
    static PrimitiveShape Cylinder(float radius, float height) {
        return {Kind::Cylinder, radius, height, glm::vec3(0.0f)};
    }
    static PrimitiveShape Capsule(float radius, float height) {
        return {Kind::Capsule, radius, height, glm::vec3(0.0f)};
    }
};

}  // namespace engine

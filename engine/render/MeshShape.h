#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Plane, Torus, Capsule, Cone };

// A primitive, centred on its object's origin with y as its axis, sized in local units (the
// transform's scale applies on top). Fields a type does not use are ignored. The defaults make
// unit primitives: a 1 m box, a 1 m wide sphere, cylinder and cone 1 m wide and 1 m high, a
// 1 m square plane, a capsule 1 m wide and 2 m high.
struct MeshShape {
    PrimitiveType type = PrimitiveType::Box;
    glm::vec3 size{1.0f};     // Box: edge lengths; Plane: x and z extents, facing +y
    float radius = 0.5f;      // Sphere, Cylinder, Capsule, Cone; Torus: centre to tube middle
    float height = 1.0f;      // Cylinder, Cone (base at -height/2); Capsule: total, caps included
    float tubeRadius = 0.1f;  // Torus (a ring lying in the xz plane)
    int segments = 24;        // around the axis, 3 to 256; round shapes use half as many pole to pole

    static MeshShape Box(const glm::vec3& size = glm::vec3(1.0f));
    static MeshShape Sphere(float radius = 0.5f);
    static MeshShape Cylinder(float radius = 0.5f, float height = 1.0f);
    static MeshShape Plane(float width = 1.0f, float depth = 1.0f);
    static MeshShape Torus(float radius = 0.5f, float tubeRadius = 0.1f);
    static MeshShape Capsule(float radius = 0.5f, float height = 2.0f);
    static MeshShape Cone(float radius = 0.5f, float height = 1.0f);

    // Renderers may cache one uploaded mesh per distinct shape.
    bool operator==(const MeshShape&) const = default;
};

}  // namespace engine

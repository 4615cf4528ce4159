/*
 * Turns a shape description into positions, normals and triangle indices. GenerateMesh brings
 * sizes and segment counts into range, picks a case by type and feeds a MeshBuilder: round shapes
 * describe a profile that Lathe turns around the y axis, flat ends come from Disc, and boxes and
 * planes are built from quads. Triangle settles each face's winding from the vertex normals, so
 * the helpers need correct normals but not a particular corner order.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Size(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

// Collects vertices and faces; each triangle is turned to face the way its vertex normals say,
// and triangles with no area (poles, apexes) are dropped.
class MeshBuilder {
public:
    uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal) {
        _mesh.positions.push_back(position);
        _mesh.normals.push_back(normal);
        return static_cast<uint32_t>(_mesh.positions.size() - 1);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = _mesh.positions;
        // With a at the origin, b on +x and c on +z the cross product is along -y, so a face with
        // upward normals keeps its order; a, c, b would give +y and be swapped.
        glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(face, face) < 1e-20f) return;
        const auto& n = _mesh.normals;
        if (glm::dot(face, n[a] + n[b] + n[c]) > 0.0f) std::swap(b, c);
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }

    // Corners in order around the edge, either way round.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    MeshData Take() { return std::move(_mesh); }

private:
    MeshData _mesh;
};

// A point of a profile turned around the y axis: distance from the axis, height, and the
// normal within the profile's plane (away from the axis, up).
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Each profile point becomes a ring of segments + 1 vertices, joined to the ring before it by
// quads. Rings are joined in profile order, so neighbouring points must be neighbours on the
// surface.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    std::vector<uint32_t> previous, current;
    for (const ProfilePoint& point : profile) {
        current.clear();
        for (int k = 0; k <= segments; ++k) {
            // The modulo gives the last vertex exactly the angle of the first, 0 rather than a
            // rounded 2 pi, so the seam closes without a gap.
            float angle = 2.0f * PI * static_cast<float>(k % segments) / static_cast<float>(segments);
            float c = std::cos(angle), s = std::sin(angle);
            glm::vec3 normal(point.normal.x * c, point.normal.y, point.normal.x * s);
            float length = glm::length(normal);
            current.push_back(builder.Vertex({point.radius * c, point.y, point.radius * s},
                                             length > 0.0f ? normal / length : glm::vec3(0, 1, 0)));
        }
        if (!previous.empty())
            for (int k = 0; k < segments; ++k) builder.Quad(previous[k], previous[k + 1], current[k + 1], current[k]);
        std::swap(previous, current);
    }
}

// Has vertices of its own instead of sharing the side's rim, because its normals point along y;
// that keeps the edge sharply shaded.
void Disc(MeshBuilder& builder, float y, float radius, float normalY, int segments) {
    glm::vec3 normal(0.0f, normalY, 0.0f);
    uint32_t centre = builder.Vertex({0.0f, y, 0.0f}, normal);
    std::vector<uint32_t> rim;
    for (int k = 0; k <= segments; ++k) {
        float angle = 2.0f * PI * static_cast<float>(k % segments) / static_cast<float>(segments);
        rim.push_back(builder.Vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal));
    }
    for (int k = 0; k < segments; ++k) builder.Triangle(centre, rim[k], rim[k + 1]);
}

void Box(MeshBuilder& builder, const glm::vec3& size) {
    glm::vec3 half = size * 0.5f;
    // Each of the six faces gets four vertices with one flat normal: 24 vertices, and 12 triangles
    // when no edge is zero.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = side;
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            uint32_t corners[4];
            const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = side * half[axis];
                p[u] = signs[i][0] * half[u];
                p[v] = signs[i][1] * half[v];
                corners[i] = builder.Vertex(p, normal);
            }
            builder.Quad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
}

// Pole to pole; a capsule splits at the equator and moves the halves apart by `stretch`.
std::vector<ProfilePoint> RoundProfile(float radius, int rings, float stretch) {
    // For radius 0.5, 4 rings and stretch 0.5 the heights run 1, about 0.85, 0.5, -0.5, -0.85, -1:
    // the equator appears twice, and the gap between its copies is the capsule's straight wall.
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float polar = PI * static_cast<float>(i) / static_cast<float>(rings);
        glm::vec2 normal(std::sin(polar), std::cos(polar));
        float offset = i <= rings / 2 ? stretch : -stretch;
        profile.push_back({radius * normal.x, radius * normal.y + offset, normal});
        if (stretch > 0.0f && i == rings / 2)
            profile.push_back({radius * normal.x, radius * normal.y - stretch, normal});
    }
    return profile;
}

}  // namespace

MeshData GenerateMesh(const MeshShape& shape) {
    MeshBuilder builder;
    int segments = std::clamp(shape.segments, 3, 256);
    int rings = std::max(2, segments / 2 + (segments / 2) % 2);  // even, so the equator is a ring
    float radius = Size(shape.radius);
    float height = Size(shape.height);
    switch (shape.type) {
        case PrimitiveType::Box:
            Box(builder, {Size(shape.size.x), Size(shape.size.y), Size(shape.size.z)});
            break;
        case PrimitiveType::Plane: {
            float x = Size(shape.size.x) * 0.5f, z = Size(shape.size.z) * 0.5f;
            glm::vec3 up(0, 1, 0);
            // The order in which the four arguments are evaluated is open, which may change the
            // numbering of the vertices but not which corner each index names.
            builder.Quad(builder.Vertex({-x, 0, -z}, up), builder.Vertex({x, 0, -z}, up), builder.Vertex({x, 0, z}, up),
                         builder.Vertex({-x, 0, z}, up));
            break;
        }
        case PrimitiveType::Sphere:
            Lathe(builder, RoundProfile(radius, rings, 0.0f), segments);
            break;
        case PrimitiveType::Capsule:
            // Height includes the caps: 2 with radius 0.5 leaves a stretch of 0.5. A height below
            // the diameter gives 0, hence a sphere.
            Lathe(builder, RoundProfile(radius, rings, std::max(0.0f, height * 0.5f - radius)), segments);
            break;
        case PrimitiveType::Cylinder:
            Lathe(builder, {{radius, -height * 0.5f, {1, 0}}, {radius, height * 0.5f, {1, 0}}}, segments);
            Disc(builder, height * 0.5f, radius, 1.0f, segments);
            Disc(builder, -height * 0.5f, radius, -1.0f, segments);
            break;
        case PrimitiveType::Cone: {
            // The side runs inward by radius while rising by height, so its normal is (height,
            // radius): 1 and 0.5 give about (0.89, 0.45). With both zero there is nothing to
            // normalize.
            glm::vec2 slope = height > 0.0f || radius > 0.0f ? glm::normalize(glm::vec2(height, radius))
                                                             : glm::vec2(1, 0);
            Lathe(builder, {{radius, -height * 0.5f, slope}, {0.0f, height * 0.5f, slope}}, segments);
            Disc(builder, -height * 0.5f, radius, -1.0f, segments);
            break;
        }
        case PrimitiveType::Torus: {
            float tube = Size(shape.tubeRadius);
            std::vector<ProfilePoint> profile;
            int around = std::max(3, segments / 2);
            // Repeats the first point at the end to close the tube.
            for (int j = 0; j <= around; ++j) {
                float angle = 2.0f * PI * static_cast<float>(j % around) / static_cast<float>(around);
                glm::vec2 normal(std::cos(angle), std::sin(angle));
                profile.push_back({radius + tube * normal.x, tube * normal.y, normal});
            }
            Lathe(builder, profile, segments);
            break;
        }
    }
    return builder.Take();
}

}  // namespace engine

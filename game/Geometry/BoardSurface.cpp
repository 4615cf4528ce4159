/*
 * Describes the board as a level start that curves up into a straight slope, and builds its
 * meshes. A point is given by x across and u, the path length along the profile; ProfilePoint and
 * ProfileNormal turn these into space. BuildMesh lays a grid in that flat plane, cuts the openings
 * there and bends only the resulting vertices, so the cutting stays two-dimensional. BuildCup
 * works separately in a hole's local space. Both meshes pass through AddTriangle, which settles
 * the winding from the vertex normals.
 */
#include "game/Geometry/BoardSurface.h"

#include "game/Geometry/CellTriangulator.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace game {
namespace {

// Longest row on the curve, measured along the arc; shorter rows here follow the bend more
// closely.
constexpr float CURVE_CELL = 0.08f;
// Keeps a zero or negative tuned cell size from reaching the divisions that count rows and
// columns.
constexpr float MIN_CELL = 0.005f;
constexpr float CUP_TOP_DROP = 0.015f;

// Keeps the winding that MeshData expects: cross(b - a, c - a) away from the normal.
void AddTriangle(engine::MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3& pa = mesh.positions[a];
    const glm::vec3 cross = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    // Only the first corner's normal is tested, so the three normals of a triangle must point to
    // roughly the same side. With corners (0,0,0), (1,0,0), (0,0,1) and normal +y the cross
    // product is -y, so the order stays.
    if (glm::dot(cross, mesh.normals[a]) > 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

uint32_t AddVertex(engine::MeshData& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

}  // namespace

// The later members are computed from _incline, and members initialise in declaration order, so it
// must stay declared ahead of them in the class.
BoardSurface::BoardSurface(const BoardTuning& tuning, float width)
    : _tuning(tuning),
      _width(width),
      _incline(glm::radians(tuning.inclineDegrees)),
      _curveLength(tuning.transitionRadius * glm::radians(tuning.inclineDegrees)),
      _slopeNormal(0.0f, std::cos(_incline), -std::sin(_incline)),
      _slopeUp(0.0f, std::sin(_incline), std::cos(_incline)),
      _slopeRotation(glm::angleAxis(-_incline, glm::vec3(1.0f, 0.0f, 0.0f))) {}

// On the curve, u divided by the radius is the angle turned so far. With radius 2 and an incline
// of 30 degrees the curve is 1.047 long and ends at y 0.268, z 1; the straight part continues from
// that same point. A radius of 0 leaves no curve, and the slope starts at the origin.
glm::vec3 BoardSurface::ProfilePoint(float x, float u) const {
    const float radius = _tuning.transitionRadius;
    if (u <= _curveLength) {
        const float angle = radius > 0.0f ? u / radius : 0.0f;
        return {x, radius * (1.0f - std::cos(angle)), radius * std::sin(angle)};
    }
    const glm::vec3 curveEnd(x, radius * (1.0f - std::cos(_incline)), radius * std::sin(_incline));
    return curveEnd + (u - _curveLength) * _slopeUp;
}

// Uses the same angle as ProfilePoint, so the normal turns evenly through the curve and reaches
// the slope's normal at the join without a jump.
glm::vec3 BoardSurface::ProfileNormal(float u) const {
    const float angle = u <= _curveLength && _tuning.transitionRadius > 0.0f ? u / _tuning.transitionRadius : _incline;
    return {0.0f, std::cos(angle), -std::sin(angle)};
}

glm::vec3 BoardSurface::SlopePoint(float x, float s) const { return ProfilePoint(x, _curveLength + s); }

float BoardSurface::GridCell(const std::vector<SurfaceHole>& holes) const {
    float cell = std::max(_tuning.cellSize, MIN_CELL);
    // A cell must not hold a whole opening: the cut works from the openings' crossings of its sides.
    for (const SurfaceHole& hole : holes) cell = std::min(cell, hole.radius);
    return cell;
}

std::vector<float> BoardSurface::RowPositions(float cell) const {
    const int curveRows = std::max(1, static_cast<int>(std::ceil(_curveLength / CURVE_CELL)));
    // Rounded to a whole number so the rows fill the slope exactly: a length of 3.05 at 0.2 gives
    // 15 rows of about 0.203.
    const int slopeRows = std::max(1, static_cast<int>(std::lround(_tuning.slopeLength / cell)));
    std::vector<float> rowsU;
    for (int row = 0; row <= curveRows; ++row) rowsU.push_back(_curveLength * static_cast<float>(row) / curveRows);
    // Starts at 1 because the curve's last row already lies on the join; a repeated position would
    // create cells without height.
    for (int row = 1; row <= slopeRows; ++row)
        rowsU.push_back(_curveLength + _tuning.slopeLength * static_cast<float>(row) / slopeRows);
    return rowsU;
}

std::vector<float> BoardSurface::ColumnPositions(float cell) const {
    const int columns = std::max(1, static_cast<int>(std::lround(_width / cell)));
    std::vector<float> columnsX;
    for (int column = 0; column <= columns; ++column)
        columnsX.push_back(-0.5f * _width + _width * static_cast<float>(column) / columns);
    return columnsX;
}

engine::MeshData BoardSurface::BuildMesh(const std::vector<SurfaceHole>& holes) const {
    const float cell = GridCell(holes);
    const std::vector<float> rowsU = RowPositions(cell);
    const std::vector<float> columnsX = ColumnPositions(cell);
    std::vector<CellDisk> disks;
    // Holes are measured from the start of the slope, so the curve's length is added to get u. The
    // slope is flat, so a circle in this plane is still a circle on the slope.
    for (const SurfaceHole& hole : holes) disks.push_back({{hole.x, _curveLength + hole.s}, hole.radius});

    engine::MeshData mesh;
    // Vertices are shared by their exact plane coordinates: neighbouring cells compute the points
    // on a common side from the same numbers, so they meet in one vertex.
    std::map<std::pair<double, double>, uint32_t> vertices;
    auto vertex = [&](const glm::dvec2& p) {
        // The 0 is a placeholder that is replaced at once when the point is new; a known point
        // returns its existing index.
        auto [found, added] = vertices.try_emplace({p.x, p.y}, 0u);
        if (added) {
            const auto u = static_cast<float>(p.y);
            found->second = AddVertex(mesh, ProfilePoint(static_cast<float>(p.x), u), ProfileNormal(u));
        }
        return found->second;
    };

    for (size_t row = 0; row + 1 < rowsU.size(); ++row) {
        for (size_t column = 0; column + 1 < columnsX.size(); ++column) {
            // Widening float to double is exact, so cells side by side receive identical corner
            // coordinates, which the exact vertex lookup relies on.
            const glm::dvec2 min(columnsX[column], rowsU[row]);
            const glm::dvec2 max(columnsX[column + 1], rowsU[row + 1]);
            for (const CellTriangulator::Triangle& triangle : CellTriangulator::Triangulate(min, max, disks))
                AddTriangle(mesh, vertex(triangle[0]), vertex(triangle[1]), vertex(triangle[2]));
        }
    }
    return mesh;
}

engine::MeshData BoardSurface::BuildCup(float radius, float depth, int segments) {
    engine::MeshData mesh;
    // Fewer than three sides would enclose no space.
    segments = std::max(segments, 3);
    // The tube starts a little below the surface and outside the cut edge, so a ball rolling
    // over the edge touches only the surface there (a tube's top edge pushes sideways).
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const glm::vec3 outward(std::cos(angle), 0.0f, std::sin(angle));
        // The normals point at the axis, which makes AddTriangle turn the faces towards the
        // inside, where the ball is.
        AddVertex(mesh, outward * radius - glm::vec3(0.0f, CUP_TOP_DROP, 0.0f), -outward);
        AddVertex(mesh, outward * radius - glm::vec3(0.0f, depth, 0.0f), -outward);
    }
    for (int i = 0; i < segments; ++i) {
        // Each pair holds its top at 2i and its bottom at 2i + 1, so side 1 joins vertices 2, 3, 4
        // and 5.
        const auto top = static_cast<uint32_t>(2 * i);
        AddTriangle(mesh, top, top + 1, top + 2);
        AddTriangle(mesh, top + 2, top + 1, top + 3);
    }
    // The bottom has its own vertices although its rim coincides with the tube's lower edge,
    // because its normals point up and not inwards.
    const uint32_t centre = AddVertex(mesh, {0.0f, -depth, 0.0f}, {0.0f, 1.0f, 0.0f});
    // Read after the centre was added, so it is the index of the first rim vertex: with three
    // segments the tube takes 0 to 7, the centre 8, and the rim starts at 9.
    const uint32_t rim = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / segments;
        AddVertex(mesh, {radius * std::cos(angle), -depth, radius * std::sin(angle)}, {0.0f, 1.0f, 0.0f});
    }
    for (int i = 0; i < segments; ++i)
        AddTriangle(mesh, centre, rim + static_cast<uint32_t>(i), rim + static_cast<uint32_t>(i + 1));
    return mesh;
}

}  // namespace game

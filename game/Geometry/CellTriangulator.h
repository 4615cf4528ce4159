#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace game {

// A round opening in the plane of a surface grid.
struct CellDisk {
    glm::dvec2 centre{0.0};
    double radius = 0.0;
};

// Cuts round openings out of one axis-aligned cell of a grid and triangulates what is left.
// Every point the triangles share with the cell's border is computed from that border edge and
// the circle alone (cell corners as given, crossings from the edge's fixed coordinate), so two
// cells meeting at an edge, given the same corner values and disks in the same order, put the
// same vertices on it bit for bit: the triangles of neighbouring cells join without T-junctions.
// The circles are sampled at fixed angles (SAMPLES_PER_CIRCLE, the same for every cell); samples
// closer to a crossing than a third of their spacing are left out, so no sliver edge appears.
// A disk must not lie wholly inside a cell (keep the cell smaller than the smallest diameter).
class CellTriangulator {
public:
    static constexpr int SAMPLES_PER_CIRCLE = 48;
    // A crossing closer than this to an edge's end is taken to be that end.
    static constexpr double SNAP_DISTANCE = 1e-3;

    using Triangle = std::array<glm::dvec2, 3>;

    // Counter-clockwise triangles covering the cell [min, max] minus the disks; empty when the
    // disks cover the whole cell. Only disks meeting the cell need be passed; others are harmless.
    static std::vector<Triangle> Triangulate(const glm::dvec2& min, const glm::dvec2& max,
                                             const std::vector<CellDisk>& disks);

    // True when the disk reaches into the cell's interior.
    static bool Meets(const glm::dvec2& min, const glm::dvec2& max, const CellDisk& disk);
};

}  // namespace game

#include "game/Geometry/BoardSurface.h"
#include "game/Geometry/CellTriangulator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace game {
namespace {

struct OpeningsCase {
    const char* name;
    std::vector<SurfaceHole> holes;
};

// Openings placed where the cut is hardest: across grid lines and corners, just off a corner (a
// crossing within a millimetre of it), two openings sharing cells, one against the side.
class BoardSurfaceMesh : public ::testing::TestWithParam<OpeningsCase> {
protected:
    BoardTuning tuning;  // 0.2 m cells, 3.6 m slope
    BoardSurface surface{tuning, 4.8f};

    float DistanceToOpening(const glm::vec3& p, const SurfaceHole& hole) const {
        return glm::length(p - surface.SlopePoint(hole.x, hole.s));
    }
};

// Every side is shared by two triangles with the same two vertices, except the outer border and
// the openings' edges: a T-junction or a gap leaves a side of one triangle alone inside the board.
TEST_P(BoardSurfaceMesh, TrianglesMeetSideToSideEverywhereButTheBorderAndTheOpenings) {
    const std::vector<SurfaceHole>& holes = GetParam().holes;
    const engine::MeshData mesh = surface.BuildMesh(holes);
    std::map<std::pair<uint32_t, uint32_t>, int> sides;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            uint32_t a = mesh.indices[t + static_cast<size_t>(k)];
            uint32_t b = mesh.indices[t + static_cast<size_t>((k + 1) % 3)];
            ++sides[{std::min(a, b), std::max(a, b)}];
        }
    }
    const float halfWidth = 0.5f * surface.Width();
    auto onBorder = [&](const glm::vec3& p) {
        const float along = glm::dot(p - surface.TopEdge(), surface.SlopeUp());
        return std::fabs(std::fabs(p.x) - halfWidth) < 1e-4f || (std::fabs(p.y) < 1e-5f && std::fabs(p.z) < 1e-5f) ||
               std::fabs(along) < 1e-4f;
    };
    auto onOpening = [&](const glm::vec3& a, const glm::vec3& b) {
        for (const SurfaceHole& hole : holes)
            if (std::fabs(DistanceToOpening(a, hole) - hole.radius) < 1e-3f &&
                std::fabs(DistanceToOpening(b, hole) - hole.radius) < 1e-3f)
                return true;
        return false;
    };
    for (const auto& [side, count] : sides) {
        ASSERT_LE(count, 2);
        if (count == 2) continue;
        const glm::vec3& a = mesh.positions[side.first];
        const glm::vec3& b = mesh.positions[side.second];
        const bool border = onBorder(a) && onBorder(b) && (a.x == b.x || std::fabs(a.x) != halfWidth);
        EXPECT_TRUE(border || onOpening(a, b)) << "lone side (" << a.x << ", " << a.y << ", " << a.z << ") - (" << b.x
                                               << ", " << b.y << ", " << b.z << ")";
    }
}

// The openings are cut to their circles: nothing of the surface is left inside one (beyond the
// chords between the samples), and the area taken is the circles'.
TEST_P(BoardSurfaceMesh, OpeningsAreCutToTheirCircles) {
    const std::vector<SurfaceHole>& holes = GetParam().holes;
    const engine::MeshData full = surface.BuildMesh({});
    const engine::MeshData cut = surface.BuildMesh(holes);
    auto area = [](const engine::MeshData& mesh) {
        double total = 0.0;
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const glm::vec3& a = mesh.positions[mesh.indices[t]];
            total += 0.5 * glm::length(glm::cross(mesh.positions[mesh.indices[t + 1]] - a,
                                                  mesh.positions[mesh.indices[t + 2]] - a));
        }
        return total;
    };
    double removed = 0.0;
    for (const SurfaceHole& hole : holes) removed += glm::pi<double>() * hole.radius * hole.radius;
    EXPECT_NEAR(area(full) - area(cut), removed, 0.004 * static_cast<double>(holes.size()));

    const float sag = 1.0f - std::cos(glm::pi<float>() / CellTriangulator::SAMPLES_PER_CIRCLE);
    for (size_t t = 0; t < cut.indices.size(); t += 3) {
        const glm::vec3 centre = (cut.positions[cut.indices[t]] + cut.positions[cut.indices[t + 1]] +
                                  cut.positions[cut.indices[t + 2]]) /
                                 3.0f;
        for (const SurfaceHole& hole : holes)
            ASSERT_GT(DistanceToOpening(centre, hole),
                      hole.radius * (1.0f - sag) - 2.0f * static_cast<float>(CellTriangulator::SNAP_DISTANCE));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Openings, BoardSurfaceMesh,
    ::testing::Values(OpeningsCase{"InsideCells", {{0.1f, 1.1f, 0.45f}}},
                      OpeningsCase{"CentredOnAGridCorner", {{0.0f, 2.0f, 0.5f}}},
                      OpeningsCase{"EdgeThroughAGridCorner", {{0.0f, 1.5f, 0.5f}}},
                      OpeningsCase{"EdgeJustOffAGridCorner", {{0.0f, 1.5004f, 0.5f}}},
                      OpeningsCase{"TwoSharingCells", {{-0.5f, 2.0f, 0.45f}, {0.45f, 2.05f, 0.45f}}},
                      OpeningsCase{"TouchingOnAGridCorner", {{-0.5f, 2.0f, 0.5f}, {0.5f, 2.0f, 0.5f}}},
                      OpeningsCase{"AgainstTheSide", {{1.9f, 2.5f, 0.5f}}},
                      OpeningsCase{"AFullBoard",
                                   {{-1.5f, 1.0f, 0.5f},
                                    {0.0f, 1.2f, 0.5f},
                                    {1.5f, 1.0f, 0.5f},
                                    {-0.8f, 2.3f, 0.5f},
                                    {0.8f, 2.3f, 0.5f},
                                    {0.0f, 3.1f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The coarse grid stays coarse: the cut adds vertices only along the openings' edges.
TEST(BoardSurface, CutAddsTrianglesOnlyAroundTheOpenings) {
    const BoardTuning tuning;
    const BoardSurface surface(tuning, 4.8f);
    const size_t bare = surface.BuildMesh({}).indices.size() / 3;
    const size_t cut = surface.BuildMesh({{0.0f, 2.0f, 0.45f}}).indices.size() / 3;
    EXPECT_LT(bare, 2000u);  // a 4 cm grid had 25 000
    EXPECT_LT(cut, bare + 4u * CellTriangulator::SAMPLES_PER_CIRCLE);
}

// A cell wholly inside an opening leaves nothing; one the opening misses stays two triangles.
TEST(CellTriangulator, CoveredCellVanishesAndUntouchedCellStaysTwoTriangles) {
    const CellDisk disk{{0.0, 0.0}, 1.0};
    EXPECT_TRUE(CellTriangulator::Triangulate({-0.1, -0.1}, {0.1, 0.1}, {disk}).empty());
    EXPECT_EQ(CellTriangulator::Triangulate({2.0, 2.0}, {2.2, 2.2}, {disk}).size(), 2u);
}

}  // namespace
}  // namespace game

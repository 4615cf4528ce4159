#pragma once

#include "game/Geometry/IngameTuning.h"

#include "engine/render/MeshData.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace game {

// A round opening of the board: x across the board, s metres up the slope from its foot.
struct SurfaceHole {
    float x = 0.0f;
    float s = 0.0f;
    float radius = 0.55f;
};

// The profile shared by every board, in the board's local space: the lane's level (y = 0) at
// z = 0, a curve of the transition radius up to the incline, then the slope. x runs across.
class BoardSurface {
public:
    BoardSurface(const BoardTuning& tuning, float width);

    // A point on the slope; s is measured from the end of the curve.
    glm::vec3 SlopePoint(float x, float s) const;
    // Unit normal of the slope, pointing up out of the board.
    glm::vec3 SlopeNormal() const { return _slopeNormal; }
    // Unit direction up the slope.
    glm::vec3 SlopeUp() const { return _slopeUp; }
    // Turns local y onto the slope normal and local z up the slope.
    glm::quat SlopeRotation() const { return _slopeRotation; }

    float Width() const { return _width; }
    float CurveLength() const { return _curveLength; }
    float SlopeLength() const { return _tuning.slopeLength; }
    // The top edge of the slope, on the centre line.
    glm::vec3 TopEdge() const { return SlopePoint(0.0f, _tuning.slopeLength); }

    // The surface as triangles with the openings cut out exactly (their edges sampled at fixed
    // angles): a coarse grid of cellSize cells (rows of at most 8 cm over the curve), and the
    // cells an opening meets clipped against its circle. Triangles share their vertices wherever
    // they meet, with no T-junctions. Normals face up out of the board. Openings must lie on the
    // slope (s - radius >= 0) and not overlap.
    engine::MeshData BuildMesh(const std::vector<SurfaceHole>& holes) const;

    // An open tube of the given radius from just below the surface down to depth, with a closed bottom, in
    // the cup's own space (y along the slope normal, the opening at y = 0). Normals face inwards.
    static engine::MeshData BuildCup(float radius, float depth, int segments = 32);

private:
    // Position and normal at arc length u along the profile (curve, then slope).
    glm::vec3 ProfilePoint(float x, float u) const;
    glm::vec3 ProfileNormal(float u) const;
    // The grid's cell side for these openings, and the arc lengths of its rows and x of its
    // columns, both ends included.
    float GridCell(const std::vector<SurfaceHole>& holes) const;
    std::vector<float> RowPositions(float cell) const;
    std::vector<float> ColumnPositions(float cell) const;

    BoardTuning _tuning;
    float _width;
    float _incline;      // radians
    float _curveLength;  // arc length of the transition curve
    glm::vec3 _slopeNormal;
    glm::vec3 _slopeUp;
    glm::quat _slopeRotation;
};

}  // namespace game

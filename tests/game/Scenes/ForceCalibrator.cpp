#include "ForceCalibrator.h"

#include "ThrowRig.h"

#include "game/Geometry/BoardGeometry.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::test {
namespace {

constexpr int SEARCH_STEPS = 14;
constexpr float HOLE_REGION_MARGIN = 0.3f;  // metres kept free at the foot and the top of the slope
constexpr float TOP_MARGIN = 0.15f;         // metres along the slope below the top edge

}  // namespace

ForceCalibrator::ForceCalibrator(const IngameTuning& tuning, float gridSpacing, float apexOvershoot)
    : _tuning(tuning),
      _gridSpacing(gridSpacing),
      _apexRise(apexOvershoot * std::sin(glm::radians(tuning.board.inclineDegrees))),
      _highestApex(BoardGeometry::Surface(tuning).SlopePoint(0.0f, tuning.board.slopeLength - TOP_MARGIN).y) {}

float ForceCalibrator::SpeedFor(ThrowRig& rig, int laneSide, const glm::vec3& target) const {
    // Near the top the highest point stays short of the edge: a search against flying off would
    // hang on where the edge happens to be.
    const float apexLimit = ApexHeightFor(target);
    float low = MIN_SPEED;
    float high = MAX_SPEED;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float speed = 0.5f * (low + high);
        const ThrowOutcome outcome = rig.Throw(laneSide, target, speed, /*stopAtApex=*/true);
        // Past the top edge the ball flies off: too fast as well.
        const bool tooFast = outcome.kind == ThrowOutcome::Kind::Fall || outcome.apex.y > apexLimit;
        (tooFast ? high : low) = speed;
    }
    return 0.5f * (low + high);
}

float ForceCalibrator::ApexHeightFor(const glm::vec3& target) const {
    return std::min(target.y + _apexRise, _highestApex);
}

glm::vec3 ForceCalibrator::ApexOf(int laneSide, const glm::vec3& target, float speed) const {
    ThrowRig rig(_tuning, BoardData{});
    return rig.Throw(laneSide, target, speed, /*stopAtApex=*/true).apex;
}

float ForceCalibrator::SpeedFor(int laneSide, const glm::vec3& target) const {
    // A fresh rig each time keeps every point independent of what was simulated before it.
    ThrowRig rig(_tuning, BoardData{});
    return SpeedFor(rig, laneSide, target);
}

ForceReferenceData ForceCalibrator::Calibrate() const {
    const ThrowRig rig(_tuning, BoardData{});
    const BoardSurface surface = BoardGeometry::Surface(_tuning);
    ForceReferenceData data;
    data.gridSpacing = _gridSpacing;
    const float halfWidth = 0.5f * surface.Width() - HOLE_REGION_MARGIN;
    for (float s = HOLE_REGION_MARGIN; s <= surface.SlopeLength() - HOLE_REGION_MARGIN + 1e-3f; s += _gridSpacing) {
        for (float x = -halfWidth; x <= halfWidth + 1e-3f; x += _gridSpacing) {
            ForceReferenceEntry entry;
            entry.position = rig.BoardOrigin() + surface.SlopePoint(x, s);
            entry.laneSpeeds[0] = SpeedFor(-1, entry.position);
            entry.laneSpeeds[1] = SpeedFor(1, entry.position);
            entry.forceValue = 0.5f * (entry.laneSpeeds[0] + entry.laneSpeeds[1]);
            data.points.push_back(entry);
        }
    }
    return data;
}

float NearestForce(const ForceReferenceData& data, const glm::vec3& target) {
    float best = std::numeric_limits<float>::max();
    float force = 0.0f;
    for (const ForceReferenceEntry& entry : data.points) {
        const float distance = glm::distance(entry.position, target);
        if (distance < best) {
            best = distance;
            force = entry.forceValue;
        }
    }
    return force;
}

}  // namespace game::test

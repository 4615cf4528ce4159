#pragma once

#include "game/Content/ForceReferenceData.h"
#include "game/Geometry/IngameTuning.h"

#include <glm/vec3.hpp>

namespace game::test {

class ThrowRig;

// Calibrates the opponents' throw speeds on the bare board surface (no holes): for each point
// of a grid over the hole region and each opponent lane, the speed whose highest point up the
// board lies just beyond the point (APEX_OVERSHOOT).
class ForceCalibrator {
public:
    static constexpr float GRID_SPACING = 0.15f;
    static constexpr float MIN_SPEED = 3.9f;
    static constexpr float MAX_SPEED = 27.0f;

    // The highest point is put this far (metres along the slope) beyond the point: a ball that
    // stops a little above a hole rolls back into it, one that stops short rolls away.
    static constexpr float APEX_OVERSHOOT = 0.6f;

    explicit ForceCalibrator(const IngameTuning& tuning, float gridSpacing = GRID_SPACING,
                             float apexOvershoot = APEX_OVERSHOOT);

    ForceReferenceData Calibrate() const;
    // The speed from laneSide (-1 or 1) whose highest point reaches target's height, found on a
    // fresh bare board.
    float SpeedFor(int laneSide, const glm::vec3& target) const;
    // The height the highest point is put at for target: APEX_OVERSHOOT beyond it, short of the
    // top edge.
    float ApexHeightFor(const glm::vec3& target) const;
    // The highest point of a throw from laneSide toward target at speed, on a fresh bare board.
    glm::vec3 ApexOf(int laneSide, const glm::vec3& target, float speed) const;

private:
    float SpeedFor(ThrowRig& rig, int laneSide, const glm::vec3& target) const;

    IngameTuning _tuning;
    float _gridSpacing;  // metres
    float _apexRise;     // the overshoot in height
    float _highestApex;  // world height the ball's highest point may reach, short of the top edge
};

// The speed of the entry nearest to target (the earlier wins a tie); 0 without entries.
float NearestForce(const ForceReferenceData& data, const glm::vec3& target);

}  // namespace game::test

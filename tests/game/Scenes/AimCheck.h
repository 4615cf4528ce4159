#pragma once

#include "ThrowRig.h"

#include "game/Content/ForceReferenceData.h"
#include "game/Data/BoardData.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace game::test {

// One opponent throw at a hole: the aim offset (metres added to the target's x and z), the lane
// it came from and how it ended.
struct AimThrow {
    int hole = 0;
    int laneSide = 0;
    glm::vec2 offset{0.0f};  // x, z
    ThrowOutcome outcome;
    // True when another hole or a collectible lies across the straight path from the ball to its
    // highest point: the ball may end there, or leave the crossed opening deflected.
    bool blocked = false;

    bool Scored() const { return outcome.IsHole(hole); }
    bool Acceptable() const { return Scored() || blocked; }
};

// The aim offsets checked: the centre and the corners of the opponents' ±0.3 m square.
std::vector<glm::vec2> AimOffsets();
// The offsets the opponents draw: the same r on x and z, at its extremes and the centre.
std::vector<glm::vec2> DrawnAimOffsets();

// Throws as the opponents make them (speed of the reference point nearest the offset target,
// direction toward it) at each given hole of the layout (all when empty), from both opponent
// lanes, with each offset.
std::vector<AimThrow> CheckAim(ThrowRig& rig, const ForceReferenceData& references, const BoardData& layout,
                               const std::vector<glm::vec2>& offsets, const std::vector<int>& holes = {});

// One character per throw: + scored, a digit for another hole, c coin, f fall, r roll-back,
// s stall, t timeout; a blocked throw that did not score is marked in upper case, or with a
// leading * before a digit.
std::string Summary(const std::vector<AimThrow>& throws);

}  // namespace game::test

/*
 * Throws a ball at the requested holes from both lanes with every given offset, and reports how
 * each throw ended. CheckAim runs the throws on the caller's rig, then has Blocked judge the path
 * from the finished throw's highest point. Summary writes the results as text in the same order.
 * The rig must be built from the same layout, because hole indices counted in the layout are
 * looked up in the rig.
 */
#include "AimCheck.h"

#include "ForceCalibrator.h"

#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game::test {
namespace {

// Horizontal distance from p to the segment a-b.
float DistanceToPath(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 flatP(p.x, p.z);
    const glm::vec2 flatA(a.x, a.z);
    const glm::vec2 flatB(b.x, b.z);
    const glm::vec2 along = flatB - flatA;
    const float length2 = glm::dot(along, along);
    // The clamp keeps the nearest point on the segment, and a zero-length segment takes t = 0
    // instead of dividing by zero. With a = (0,0), b = (0,4) and p = (3,8), 32 / 16 = 2 becomes 1,
    // so the distance is measured from b and is 5.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(flatP - flatA, along) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(flatP, flatA + t * along);
}

bool Blocked(const ThrowRig& rig, const AimThrow& aim, const glm::vec3& start) {
    const IngameTuning& tuning = rig.Tuning();
    const glm::vec3 end = aim.outcome.apex;
    for (int hole = 0; hole < static_cast<int>(rig.Board().holes.size()); ++hole) {
        // The path leads toward the aimed hole, which would otherwise count as its own obstacle.
        if (hole == aim.hole) continue;
        // Closer than both radii together means the ball's edge passes over the opening, even if
        // its centre does not.
        if (DistanceToPath(rig.HolePosition(hole), start, end) < tuning.ball.radius + tuning.board.holeRadius)
            return true;
    }
    for (const CoinObjects& coin : rig.Board().coins) {
        if (DistanceToPath(coin.trigger->GetTransform().Position(), start, end) <
            tuning.ball.radius + tuning.board.coinRadius)
            return true;
    }
    return false;
}

}  // namespace

std::vector<glm::vec2> AimOffsets() {
    return {{0.0f, 0.0f}, {-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}};
}

std::vector<glm::vec2> DrawnAimOffsets() { return {{-0.3f, -0.3f}, {0.0f, 0.0f}, {0.3f, 0.3f}}; }

std::vector<AimThrow> CheckAim(ThrowRig& rig, const ForceReferenceData& references, const BoardData& layout,
                               const std::vector<glm::vec2>& offsets, const std::vector<int>& holes) {
    std::vector<int> aimed = holes;
    // An empty list stands for all holes of the layout.
    if (aimed.empty())
        for (int hole = 0; hole < static_cast<int>(layout.holes.size()); ++hole) aimed.push_back(hole);
    std::vector<AimThrow> throws;
    for (int hole : aimed) {
        for (int side : {-1, 1}) {
            for (const glm::vec2& offset : offsets) {
                AimThrow aim;
                aim.hole = hole;
                aim.laneSide = side;
                aim.offset = offset;
                const glm::vec3 target = rig.HolePosition(hole) + glm::vec3(offset.x, 0.0f, offset.y);
                // The speed is looked up for the shifted target, so two offsets at one hole may
                // get different speeds.
                aim.outcome = rig.Throw(side, target, NearestForce(references, target));
                // Has to follow the throw, since Blocked reads the apex from the outcome.
                aim.blocked = Blocked(rig, aim, LaneGeometry::BallWaitPosition(rig.Tuning(), side));
                throws.push_back(aim);
            }
        }
    }
    return throws;
}

std::string Summary(const std::vector<AimThrow>& throws) {
    std::string line;
    for (const AimThrow& aim : throws) {
        char mark = '?';
        switch (aim.outcome.kind) {
            case ThrowOutcome::Kind::Hole:
                // Only the last digit of the index is kept, so holes 2 and 12 both show as 2.
                mark = aim.Scored() ? '+' : static_cast<char>('0' + aim.outcome.index % 10);
                break;
            case ThrowOutcome::Kind::Coin:
                mark = 'c';
                break;
            case ThrowOutcome::Kind::Fall:
                mark = 'f';
                break;
            case ThrowOutcome::Kind::RollBack:
                mark = 'r';
                break;
            case ThrowOutcome::Kind::Stall:
                mark = 's';
                break;
            case ThrowOutcome::Kind::Timeout:
                mark = 't';
                break;
        }
        if (aim.blocked && !aim.Scored() && mark >= 'a' && mark <= 'z') mark = static_cast<char>(mark - 'a' + 'A');
        // Digits have no upper case, so a blocked ball that fell into hole 3 gives *3. Such a
        // throw takes two characters, and the line can be longer than the list.
        if (aim.blocked && !aim.Scored() && mark >= '0' && mark <= '9') line += '*';
        line += mark;
    }
    return line;
}

}  // namespace game::test

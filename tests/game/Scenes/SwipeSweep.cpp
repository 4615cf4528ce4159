#include "SwipeSweep.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::test {

float SwipeSpeed(int pixels) {
    constexpr float MAX_SWIPE = 700.0f;
    constexpr float MAX_SPEED = 27.0f;
    return std::min(static_cast<float>(pixels), MAX_SWIPE) * MAX_SPEED / MAX_SWIPE;
}

std::vector<int> SweepLengths() {
    std::vector<int> lengths;
    for (int pixels = SweepRules::FIRST; pixels <= SweepRules::LAST; pixels += SweepRules::STEP)
        lengths.push_back(pixels);
    return lengths;
}

int BandWidth(const Sweep& sweep, int hole) {
    int widest = 0;
    int run = 0;
    for (const SweepPoint& point : sweep.points) {
        run = point.hole == hole ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest * SweepRules::STEP;
}

std::vector<std::string> CheckSweeps(const std::vector<Sweep>& sweeps, const std::vector<float>& holeDistances) {
    std::vector<std::string> problems;
    for (const Sweep& sweep : sweeps) {
        int longest = 0;
        for (const SweepPoint& point : sweep.points)
            if (point.stalledOnLane) longest = std::max(longest, point.pixels);
        if (longest >= SweepRules::STALL_BELOW)
            problems.push_back(fmt::format("{}: a {} px swipe stops on the lane", sweep.angle, longest));
    }
    if (!sweeps.empty()) {
        const Sweep& straight = sweeps.front();
        int previous = -1;
        for (const SweepPoint& point : straight.points) {
            if (point.hole < 0) continue;
            if (previous >= 0 &&
                holeDistances[static_cast<size_t>(point.hole)] < holeDistances[static_cast<size_t>(previous)])
                problems.push_back(fmt::format("{}: the {} px swipe scores hole {}, nearer than hole {} before it",
                                               straight.angle, point.pixels, point.hole, previous));
            previous = point.hole;
        }
    }
    for (size_t hole = 0; hole < holeDistances.size(); ++hole) {
        int widest = 0;
        for (const Sweep& sweep : sweeps) widest = std::max(widest, BandWidth(sweep, static_cast<int>(hole)));
        if (widest < SweepRules::MIN_BAND) problems.push_back(fmt::format("hole {}: widest band {} px", hole, widest));
    }
    return problems;
}

std::string Describe(const Sweep& sweep) {
    std::string line;
    for (const SweepPoint& point : sweep.points) {
        if (point.hole >= 0) {
            line += static_cast<char>(point.hole < 10 ? '0' + point.hole : 'A' + point.hole - 10);
        } else {
            line += point.stalledOnLane ? '_' : '-';
        }
    }
    return line;
}

}  // namespace game::test

/*
 * Turns swipe lengths into throw speeds and judges sweeps, the recorded results of throws over a
 * range of lengths at one angle. WidestBand condenses a sweep into the longest run of lengths that
 * hits a given hole, and CheckSweeps and CheckStraight compare such bands with the limits in
 * SweepRules. Points must be in rising order and one STEP apart, as SweepLengths lists them, or
 * the band widths are wrong. Problems are collected as text, so one run reports them all.
 */
#include "SwipeSweep.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::test {

// Speed grows linearly with length up to the cap: 350 px gives 350 * 27 / 700 = 13.5, and 700 px
// or more gives 27.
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

// A band's width is its number of consecutive hits times STEP, so a single hit is one STEP wide.
// Of equally wide bands the first wins; a hole never hit gives width 0.
Band WidestBand(const Sweep& sweep, int hole) {
    Band widest{hole, 0, 0};
    Band current{hole, 0, 0};
    for (const SweepPoint& point : sweep.points) {
        if (point.hole != hole) {
            // Any other result ends the run; from is set anew at the next hit.
            current.width = 0;
            continue;
        }
        if (current.width == 0) current.from = point.pixels;
        current.width += SweepRules::STEP;
        if (current.width > widest.width) widest = current;
    }
    return widest;
}

namespace {

void CheckStraight(const Sweep& straight, const std::vector<float>& holeDistances, std::vector<std::string>& problems) {
    std::vector<Band> bands;
    for (size_t hole = 0; hole < holeDistances.size(); ++hole) {
        const Band band = WidestBand(straight, static_cast<int>(hole));
        // Narrower bands are dropped, so a lucky single hit counts neither as the first score nor
        // in the order of holes.
        if (band.width >= SweepRules::MIN_BAND) bands.push_back(band);
    }
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.from < b.from; });
    if (bands.empty() || bands.front().from > SweepRules::STRAIGHT_SCORES_BY)
        problems.push_back(fmt::format("{}: nothing scores by {} px", straight.angle, SweepRules::STRAIGHT_SCORES_BY));
    // A longer swipe must not reach a nearer hole. Comparing neighbours is enough once the bands
    // are sorted: for distances 2.0, 2.4, 2.1 the last pair is reported. Equal distances pass.
    for (size_t i = 1; i < bands.size(); ++i) {
        const Band& earlier = bands[i - 1];
        const Band& later = bands[i];
        if (holeDistances[static_cast<size_t>(later.hole)] < holeDistances[static_cast<size_t>(earlier.hole)])
            problems.push_back(fmt::format("{}: hole {} from {} px lies nearer than hole {} from {} px", straight.angle,
                                           later.hole, later.from, earlier.hole, earlier.from));
    }
    int swipes = 0;
    int scoring = 0;
    for (const SweepPoint& point : straight.points) {
        // Swipes too short to be expected off the lane count neither as tries nor as misses.
        if (point.pixels < SweepRules::STALL_BELOW) continue;
        ++swipes;
        scoring += point.hole >= 0;
    }
    if (scoring < SweepRules::STRAIGHT_SCORING * swipes)
        problems.push_back(fmt::format("{}: {} of {} swipes score", straight.angle, scoring, swipes));
}

}  // namespace

std::vector<std::string> CheckSweeps(const std::vector<Sweep>& sweeps, const std::vector<float>& holeDistances,
                                     const std::vector<int>& requiredHoles) {
    std::vector<std::string> problems;
    for (const Sweep& sweep : sweeps) {
        int longest = 0;
        for (const SweepPoint& point : sweep.points)
            if (point.stalledOnLane) longest = std::max(longest, point.pixels);
        if (longest >= SweepRules::STALL_BELOW)
            problems.push_back(fmt::format("{}: a {} px swipe stops on the lane", sweep.angle, longest));
    }
    // The first sweep is taken as the straight one, so the caller must put it there.
    if (!sweeps.empty()) CheckStraight(sweeps.front(), holeDistances, problems);
    std::vector<int> holes = requiredHoles;
    for (int hole = 0; holes.empty() && hole < static_cast<int>(holeDistances.size()); ++hole) holes.push_back(hole);
    for (int hole : holes) {
        int widest = 0;
        // The hole needs one wide enough band at some angle; bands from different sweeps are not
        // added up.
        for (const Sweep& sweep : sweeps) widest = std::max(widest, WidestBand(sweep, hole).width);
        if (widest < SweepRules::MIN_BAND) problems.push_back(fmt::format("hole {}: widest band {} px", hole, widest));
    }
    return problems;
}

std::string Describe(const Sweep& sweep) {
    std::string line;
    for (const SweepPoint& point : sweep.points) {
        if (point.hole >= 0) {
            // One character per hole keeps the line aligned with the swipe lengths: hole 7 is '7',
            // hole 12 is 'A' + 12 - 10 = 'C'. Without a hole, '_' marks a ball stalled on the lane
            // and '-' any other miss.
            line += static_cast<char>(point.hole < 10 ? '0' + point.hole : 'A' + point.hole - 10);
        } else {
            line += point.stalledOnLane ? '_' : '-';
        }
    }
    return line;
}

}  // namespace game::test

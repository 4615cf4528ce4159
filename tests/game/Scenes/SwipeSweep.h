#pragma once

#include <string>
#include <vector>

namespace game::test {

// The player's swipe rule: min(length, 700) x 27 / 700 metres per second.
float SwipeSpeed(int pixels);

// How one swipe of a sweep ended: the hole it scored (-1: none) and whether the ball stopped on
// the lane without reaching the board.
struct SweepPoint {
    int pixels = 0;
    int hole = -1;
    bool stalledOnLane = false;
};

// Swipes of growing length at one angle.
struct Sweep {
    std::string angle;  // for messages
    std::vector<SweepPoint> points;
};

// A run of neighbouring swipes of one sweep that score the same hole.
struct Band {
    int hole = -1;
    int from = 0;   // pixels of its shortest swipe
    int width = 0;  // pixels: swipes x STEP
};

// What the swipe range must give on every board.
struct SweepRules {
    static constexpr int STEP = 10;                   // pixels between neighbouring swipes
    static constexpr int FIRST = 100;                 // the shortest swipe that throws
    static constexpr int LAST = 700;                  // longer swipes throw no faster
    static constexpr int STALL_BELOW = 150;           // only shorter swipes may stop on the lane
    static constexpr int MIN_BAND = 25;               // pixels: a hole's band is at least this wide
    static constexpr int STRAIGHT_SCORES_BY = 250;    // the straight sweep's first band starts here
    static constexpr double STRAIGHT_SCORING = 0.75;  // of its swipes from STALL_BELOW on score
};

// Swipe lengths from FIRST to LAST in STEP pixels.
std::vector<int> SweepLengths();

// The widest band of hole in the sweep (width 0 when it never scores).
Band WidestBand(const Sweep& sweep, int hole);

// Everything wrong with a board's sweeps, one message each; empty when the board plays well.
// sweeps[0] is the straight sweep; holeDistances[i] is how far hole i lies up the board.
//   - No swipe of STALL_BELOW pixels or more stops on the lane.
//   - Straight swipes reach the nearest hole first and the farthest last: the holes with a band
//     of MIN_BAND in the straight sweep, in the order their bands begin, lie ever farther up;
//     the first band begins by STRAIGHT_SCORES_BY, and STRAIGHT_SCORING of the straight swipes
//     from STALL_BELOW on score.
//   - Every hole of requiredHoles (all holes when empty) has a band of MIN_BAND pixels in one of
//     the sweeps.
std::vector<std::string> CheckSweeps(const std::vector<Sweep>& sweeps, const std::vector<float>& holeDistances,
                                     const std::vector<int>& requiredHoles = {});

// One character per swipe: the hole's digit (A, B, ... from 10 on), '-' for a miss on the board,
// '_' for a stop on the lane.
std::string Describe(const Sweep& sweep);

}  // namespace game::test

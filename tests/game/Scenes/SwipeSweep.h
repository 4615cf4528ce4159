#pragma once

#include <string>
#include <vector>

namespace game::test {

// The player's swipe rule: min(length, 700) x 27 / 700 metres per second.
float SwipeSpeed(int pixels);

// How one swipe of a sweep ended: the hole it scored (-1: none) and whether the ball never
// left the lane.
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

// What the swipe range must give on a board: holes ordered by how far up the board they lie,
// and the sweeps of one board at several angles, the straight one first.
struct SweepRules {
    static constexpr int STEP = 10;          // pixels between neighbouring swipes
    static constexpr int FIRST = 100;        // the shortest swipe that throws
    static constexpr int LAST = 700;         // longer swipes throw no faster
    static constexpr int STALL_BELOW = 150;  // shorter swipes may stop on the lane
    static constexpr int MIN_BAND = 25;      // pixels of neighbouring swipes into one hole
};

// Swipe lengths from FIRST to LAST in STEP pixels.
std::vector<int> SweepLengths();

// The widest run of neighbouring swipes of the sweep that score hole, in pixels (run x STEP).
int BandWidth(const Sweep& sweep, int hole);

// Everything wrong with a board's sweeps, one message each; empty when the board plays well:
//   - no swipe of STALL_BELOW pixels or longer stops on the lane;
//   - the straight sweep (the first) scores its holes in order of holeDistances, so the nearest
//     hole first and the farthest last;
//   - every hole that any sweep reaches ... every hole of the board has a band of MIN_BAND
//     pixels in one of the sweeps.
// holeDistances[i] is how far hole i lies up the board.
std::vector<std::string> CheckSweeps(const std::vector<Sweep>& sweeps, const std::vector<float>& holeDistances);

// One character per swipe: the hole's digit, '-' for a miss on the board, '_' for a stop on
// the lane.
std::string Describe(const Sweep& sweep);

}  // namespace game::test

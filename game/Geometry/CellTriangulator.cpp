/*
 * Clips one grid cell against each disk that reaches into it and turns the remainder into
 * counter-clockwise triangles. The cell starts as four directed edges in a Region, and each
 * ClipOutside call rewrites those edges against one disk, so a later disk also cuts the arcs an
 * earlier one left. Loops then chains the edges into closed outlines, and EarClip takes triangles
 * off each outline. Edges refer to points by index, and equal coordinates share an index, which is
 * what lets the pieces link up again.
 */
#include "game/Geometry/CellTriangulator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr double TWO_PI = glm::two_pi<double>();
// With 48 samples the spacing is 7.5 degrees, so this gap is 2.5 degrees.
constexpr double MIN_SAMPLE_GAP = TWO_PI / CellTriangulator::SAMPLES_PER_CIRCLE / 3.0;  // radians
// Compared with cross products, which are twice a triangle's area; corners at or below it count as
// straight.
constexpr double AREA_EPSILON = 1e-12;

// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1, swapped they give -1.
double Cross(const glm::dvec2& a, const glm::dvec2& b) { return a.x * b.y - a.y * b.x; }

// What is left of the cell so far: closed loops of directed edges, the region on their left.
class Region {
public:
    // Merges on exact equality only, so points a rounding error apart stay separate. Points are
    // never removed, which keeps every index handed out valid.
    int AddPoint(const glm::dvec2& point) {
        for (size_t i = 0; i < _points.size(); ++i)
            if (_points[i] == point) return static_cast<int>(i);
        _points.push_back(point);
        return static_cast<int>(_points.size() - 1);
    }
    // The reference lasts only until the next AddPoint, which may reallocate the list.
    const glm::dvec2& Point(int index) const { return _points[static_cast<size_t>(index)]; }

    std::vector<std::pair<int, int>> edges;

    // Measures to the closest point of each edge, ends included. During ClipOutside these are
    // still the edges from before the current disk.
    bool NearEdge(const glm::dvec2& p) const {
        for (const auto& [from, to] : edges) {
            const glm::dvec2& a = Point(from);
            const glm::dvec2 along = Point(to) - a;
            const double t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0, 1.0);
            if (glm::distance(p, a + t * along) < CellTriangulator::SNAP_DISTANCE) return true;
        }
        return false;
    }

    void ClipOutside(const CellDisk& disk);
    std::vector<std::vector<int>> Loops() const;

private:
    std::vector<glm::dvec2> _points;
};

// Strict, so a point exactly on the circle counts as outside.
bool Inside(const glm::dvec2& p, const CellDisk& disk) {
    const glm::dvec2 d = p - disk.centre;
    return glm::dot(d, d) < disk.radius * disk.radius;
}

// Where the circle crosses the segment a-b, decided by which side of it the ends lie on (the one
// test every cell applies to a shared point alike): one crossing when they differ, two or none
// when both are outside. Edges along a grid line are solved from their fixed coordinate, so the
// result does not depend on which way the edge runs.
std::vector<glm::dvec2> Crossings(const glm::dvec2& a, const glm::dvec2& b, const CellDisk& disk) {
    const bool insideA = Inside(a, disk);
    const bool insideB = Inside(b, disk);
    // A disk is convex, so a segment with both ends inside never leaves it.
    if (insideA && insideB) return {};
    const glm::dvec2 along = b - a;
    const double length2 = glm::dot(along, along);
    const double nearestT = std::clamp(glm::dot(disk.centre - a, along) / length2, 0.0, 1.0);
    // If even the point nearest the centre is outside, the segment misses the disk; one that just
    // touches the circle counts as a miss too.
    if (!insideA && !insideB && !Inside(a + nearestT * along, disk)) return {};

    double roots[2] = {0.0, 0.0};
    double t[2];
    const double r2 = disk.radius * disk.radius;
    const bool axisAligned = a.x == b.x || a.y == b.y;
    const int fixedAxis = a.x == b.x ? 0 : 1;
    const int freeAxis = 1 - fixedAxis;
    // Half the chord at the edge's fixed coordinate: with radius 0.5 and the edge 0.3 from the
    // centre, h is 0.4 and the crossings lie 0.4 either side of the centre. The max keeps rounding
    // from putting a negative number under the root.
    if (axisAligned) {
        const double offset = a[fixedAxis] - disk.centre[fixedAxis];
        const double h = std::sqrt(std::max(r2 - offset * offset, 0.0));
        roots[0] = disk.centre[freeAxis] - h;
        roots[1] = disk.centre[freeAxis] + h;
        for (int i = 0; i < 2; ++i) t[i] = (roots[i] - a[freeAxis]) / along[freeAxis];
    } else {
        // Other edges, such as arc pieces left by an earlier disk, solve the quadratic for the
        // distance from the centre being equal to the radius.
        const glm::dvec2 f = a - disk.centre;
        const double qb = 2.0 * glm::dot(f, along);
        const double qc = glm::dot(f, f) - r2;
        const double root = std::sqrt(std::max(qb * qb - 4.0 * length2 * qc, 0.0));
        t[0] = (-qb - root) / (2.0 * length2);
        t[1] = (-qb + root) / (2.0 * length2);
    }
    // An edge running towards smaller coordinates meets the larger root first. Both arrays are
    // swapped together so that index 0 is the crossing nearer to a.
    if (t[0] > t[1]) {
        std::swap(t[0], t[1]);
        std::swap(roots[0], roots[1]);
    }
    auto pointAt = [&](int i) {
        // Returning the end itself rather than a computed point keeps its exact coordinates.
        if (t[i] <= 0.0) return a;
        if (t[i] >= 1.0) return b;
        if (!axisAligned) return a + t[i] * along;
        glm::dvec2 p = a;
        p[freeAxis] = roots[i];
        return p;
    };
    if (insideA != insideB) return {pointAt(insideA ? 1 : 0)};  // leaving: the far root; entering: the near one
    return {pointAt(0), pointAt(1)};
}

double AngleOf(const glm::dvec2& p, const CellDisk& disk) {
    const double angle = std::atan2(p.y - disk.centre.y, p.x - disk.centre.x);
    return angle < 0.0 ? angle + TWO_PI : angle;
}

// Takes the shorter way round: 350 and 10 degrees are 20 apart, not 340.
double AngularGap(double a, double b) {
    const double gap = std::fabs(a - b);
    return std::min(gap, TWO_PI - gap);
}

// Works in two stages: every edge is split at its crossings and the parts outside the disk are
// kept, then the gaps are closed with pieces of the circle. The old edges must stay in place until
// the end because NearEdge reads them.
void Region::ClipOutside(const CellDisk& disk) {
    std::vector<std::pair<int, int>> kept;
    std::vector<int> onCircle;
    for (const auto& [from, to] : edges) {
        // Copies, since AddPoint below can move the points in memory.
        const glm::dvec2 a = Point(from);
        const glm::dvec2 b = Point(to);
        std::vector<int> chain{from};
        for (const glm::dvec2& crossing : Crossings(a, b, disk)) {
            int index;
            // Snapping reuses the end's index, so no tiny edge arises; the repeated index in the
            // chain is skipped further down.
            if (glm::distance(crossing, a) < CellTriangulator::SNAP_DISTANCE) {
                index = from;
            } else if (glm::distance(crossing, b) < CellTriangulator::SNAP_DISTANCE) {
                index = to;
            } else {
                index = AddPoint(crossing);
            }
            onCircle.push_back(index);
            chain.push_back(index);
        }
        chain.push_back(to);
        const glm::dvec2 direction = b - a;
        std::sort(chain.begin() + 1, chain.end() - 1,
                  [&](int l, int r) { return glm::dot(Point(l) - a, direction) < glm::dot(Point(r) - a, direction); });
        // The disk's boundary is met only at the chain's points, so a midpoint speaks for its
        // whole piece. Crossings at 0.3 and 0.7 of an edge give midpoints 0.15, 0.5 and 0.85, and
        // only the middle piece is dropped.
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            if (chain[i] == chain[i + 1]) continue;
            if (!Inside(0.5 * (Point(chain[i]) + Point(chain[i + 1])), disk)) kept.emplace_back(chain[i], chain[i + 1]);
        }
    }

    // Where the kept edges stop at the circle, what is left continues along it, clockwise round
    // the disk (the region on the left): from each point where the boundary enters the disk to
    // the next point clockwise where it leaves, through the fixed samples between them.
    std::vector<int> ins(_points.size(), 0);
    std::vector<int> outs(_points.size(), 0);
    for (const auto& [from, to] : kept) {
        ++outs[static_cast<size_t>(from)];
        ++ins[static_cast<size_t>(to)];
    }
    // Two edges snapped to their common corner both report it; listed twice, it would appear twice
    // on the arc.
    std::sort(onCircle.begin(), onCircle.end());
    onCircle.erase(std::unique(onCircle.begin(), onCircle.end()), onCircle.end());
    struct ArcPoint {
        double angle;
        int index;  // -1: a sample not yet added
        glm::dvec2 position;
        bool crossing;  // else a fixed sample
    };
    std::vector<ArcPoint> arc;
    for (int index : onCircle) arc.push_back({AngleOf(Point(index), disk), index, Point(index), true});
    const size_t crossingCount = arc.size();
    for (int k = 0; k < CellTriangulator::SAMPLES_PER_CIRCLE; ++k) {
        const double angle = TWO_PI * k / CellTriangulator::SAMPLES_PER_CIRCLE;
        const glm::dvec2 sample = disk.centre + disk.radius * glm::dvec2(std::cos(angle), std::sin(angle));
        bool nearCrossing = false;
        // Compares with the crossings only, which come first in arc; samples do not suppress one
        // another.
        for (size_t i = 0; i < crossingCount; ++i) nearCrossing |= AngularGap(arc[i].angle, angle) < MIN_SAMPLE_GAP;
        // Samples next to the region's edges would split them unseen by the neighbour.
        if (!nearCrossing && !NearEdge(sample)) arc.push_back({angle, -1, sample, false});
    }
    // Increasing angle is counter-clockwise, so the walk below steps backwards through the list to
    // go clockwise.
    std::sort(arc.begin(), arc.end(), [](const ArcPoint& l, const ArcPoint& r) { return l.angle < r.angle; });
    // A kept edge ends here and none continues, so an arc must start. The counts were sized before
    // any sample was added, so this and leaving may be asked only about crossings.
    auto entering = [&](int index) {
        return ins[static_cast<size_t>(index)] > 0 && outs[static_cast<size_t>(index)] == 0;
    };
    auto leaving = [&](int index) {
        return outs[static_cast<size_t>(index)] > 0 && ins[static_cast<size_t>(index)] == 0;
    };
    const size_t n = arc.size();
    for (size_t start = 0; start < n; ++start) {
        if (!arc[start].crossing || !entering(arc[start].index)) continue;
        int previous = arc[start].index;
        for (size_t step = 1; step < n; ++step) {
            // Wraps past the start of the list: with n = 10 and start = 2 the walk visits 1, 0, 9,
            // 8 and so on. A sample becomes a point only when the walk reaches it.
            ArcPoint& next = arc[(start + n - step) % n];
            if (next.crossing && !leaving(next.index)) continue;  // touching the circle only
            if (next.index < 0) next.index = AddPoint(next.position);
            kept.emplace_back(previous, next.index);
            previous = next.index;
            if (next.crossing) break;
        }
    }
    // A disk covering the whole region leaves no edges here, and later no triangles.
    edges = std::move(kept);
}

// Follows each edge to an unused one starting where it ends, until the first point comes round
// again. Marking edges as used puts each in at most one loop.
std::vector<std::vector<int>> Region::Loops() const {
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<int>> loops;
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        std::vector<int> loop{edges[first].first};
        int current = edges[first].second;
        for (size_t guard = 0; current != loop.front() && guard < edges.size(); ++guard) {
            loop.push_back(current);
            size_t next = edges.size();
            for (size_t e = 0; e < edges.size(); ++e) {
                if (!used[e] && edges[e].first == current) {
                    next = e;
                    break;
                }
            }
            if (next == edges.size()) break;  // an open chain: numerically broken, dropped below
            used[next] = true;
            current = edges[next].second;
        }
        if (current == loop.front() && loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

// Expects a, b, c counter-clockwise. The tolerance counts points on the border as inside, so an
// ear that touches another vertex is refused.
bool InsideOrOn(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    return Cross(b - a, p - a) >= -AREA_EPSILON && Cross(c - b, p - b) >= -AREA_EPSILON &&
           Cross(a - c, p - c) >= -AREA_EPSILON;
}

// Larger is rounder: twice the area over the sum of squared sides.
double Quality(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
    // An equilateral triangle scores about 0.289, a right one with equal legs 0.25, and a sliver
    // close to 0.
    const double sides = glm::dot(b - a, b - a) + glm::dot(c - b, c - b) + glm::dot(a - c, a - c);
    return Cross(b - a, c - a) / sides;
}

// Ear clipping of one counter-clockwise loop; of the ears, the roundest goes first, which keeps
// slivers out where the loop allows.
void EarClip(const Region& region, std::vector<int> loop, std::vector<CellTriangulator::Triangle>& out) {
    auto point = [&](int index) -> const glm::dvec2& { return region.Point(index); };
    // Each ear removes one vertex, so a loop of n points normally yields n - 2 triangles.
    while (loop.size() > 3) {
        const size_t n = loop.size();
        size_t best = n;
        double bestQuality = -1.0;
        for (size_t i = 0; i < n; ++i) {
            const glm::dvec2& a = point(loop[(i + n - 1) % n]);
            const glm::dvec2& b = point(loop[i]);
            const glm::dvec2& c = point(loop[(i + 1) % n]);
            // Only corners turning left can be ears; those along a cut-out arc usually turn right.
            if (Cross(b - a, c - b) <= AREA_EPSILON) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                blocked = InsideOrOn(point(loop[j]), a, b, c);
            }
            if (blocked) continue;
            const double quality = Quality(a, b, c);
            if (quality > bestQuality) {
                bestQuality = quality;
                best = i;
            }
        }
        if (best == n) return;  // no ear: a degenerate loop, left open rather than folded
        out.push_back({point(loop[(best + n - 1) % n]), point(loop[best]), point(loop[(best + 1) % n])});
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(best));
    }
    const glm::dvec2& a = point(loop[0]);
    const glm::dvec2& b = point(loop[1]);
    const glm::dvec2& c = point(loop[2]);
    if (Cross(b - a, c - a) > AREA_EPSILON) out.push_back({a, b, c});
}

}  // namespace

// Clamping the centre to the cell gives the cell's nearest point. For a cell from 0 to 0.2 on both
// axes and a centre at (0.5, 0.1) that is (0.2, 0.1), so the radius must exceed 0.3.
bool CellTriangulator::Meets(const glm::dvec2& min, const glm::dvec2& max, const CellDisk& disk) {
    const glm::dvec2 nearest = glm::clamp(disk.centre, min, max);
    const glm::dvec2 d = nearest - disk.centre;
    return glm::dot(d, d) < disk.radius * disk.radius;
}

std::vector<CellTriangulator::Triangle> CellTriangulator::Triangulate(const glm::dvec2& min, const glm::dvec2& max,
                                                                      const std::vector<CellDisk>& disks) {
    const glm::dvec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    std::vector<const CellDisk*> meeting;
    for (const CellDisk& disk : disks)
        if (Meets(min, max, disk)) meeting.push_back(&disk);
    // An untouched cell is split along the diagonal from min to max.
    if (meeting.empty()) return {{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}};

    Region region;
    for (int i = 0; i < 4; ++i) region.AddPoint(corners[i]);
    // Counter-clockwise, which puts the cell's interior on the left as ClipOutside expects. The
    // indices match the corners only if all four differ, so the cell must have a width and a
    // height.
    region.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const CellDisk* disk : meeting) region.ClipOutside(*disk);

    std::vector<Triangle> triangles;
    for (std::vector<int>& loop : region.Loops()) EarClip(region, std::move(loop), triangles);
    return triangles;
}

}  // namespace game

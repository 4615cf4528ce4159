/*
 * Turns a sprite's look and rectangle into coloured convex polygons. BuildImagePieces takes the
 * outline from SpriteOutline, slices it into colour bands, then cuts each band to the fill. Bands,
 * straight fills and radial sectors all go through ClipToHalfPlane, which keeps a convex polygon
 * convex and its winding unchanged. An empty polygon stands for nothing left and passes through
 * further clips until it is dropped at the end.
 */
#include "engine/desktop/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int ELLIPSE_SEGMENTS = 64;
constexpr int CORNER_SEGMENTS = 8;
constexpr float PI = std::numbers::pi_v<float>;

// Quarter arcs at each corner, counter-clockwise from the bottom-right one.
ConvexPolygon RoundedOutline(const UiRect& rect, float radius) {
    const glm::vec2 lower = rect.min + radius;
    const glm::vec2 upper = rect.Max() - radius;
    // The order matches the start angles below: corner 0 sweeps from -90 to 0 degrees around the
    // bottom-right centre, and each next corner starts 90 degrees further on.
    const glm::vec2 centres[4] = {{upper.x, lower.y}, upper, {lower.x, upper.y}, lower};
    ConvexPolygon outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -PI / 2.0f + static_cast<float>(corner) * PI / 2.0f;
        // Both ends of the arc are included, giving 9 points per corner; the straight sides are
        // the gaps between arcs.
        for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
            const float angle = start + static_cast<float>(step) * (PI / 2.0f) / CORNER_SEGMENTS;
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

ConvexPolygon EllipseOutline(const UiRect& rect) {
    const glm::vec2 centre = rect.Center();
    const glm::vec2 radii = rect.size * 0.5f;
    ConvexPolygon outline;
    // Stops one step short of the full turn, since that point would repeat the first.
    for (int step = 0; step < ELLIPSE_SEGMENTS; ++step) {
        const float angle = 2.0f * PI * static_cast<float>(step) / ELLIPSE_SEGMENTS;
        outline.push_back(centre + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// Direction of a hand at `angle` radians clockwise from twelve o'clock.
glm::vec2 Hand(float angle) { return {std::sin(angle), std::cos(angle)}; }

// The part of the polygon swept clockwise from hand `from` to hand `to`, at most half a turn.
ConvexPolygon Sector(const ConvexPolygon& polygon, glm::vec2 centre, float from, float to) {
    const glm::vec2 start = Hand(from);
    const glm::vec2 end = Hand(to);
    // Clockwise of the start hand, and counter-clockwise of the end hand.
    const glm::vec2 startNormal(-start.y, start.x);
    const glm::vec2 endNormal(end.y, -end.x);
    // For a sweep from 0 to a quarter turn, the start normal (-1, 0) keeps x at or right of the
    // centre and the end normal (0, -1) keeps y at or above it: the top-right quarter.
    ConvexPolygon piece = ClipToHalfPlane(polygon, startNormal, glm::dot(startNormal, centre));
    return ClipToHalfPlane(piece, endNormal, glm::dot(endNormal, centre));
}

std::vector<ConvexPolygon> FillCut(const ConvexPolygon& polygon, const UiRect& rect, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::Horizontal:
            return {ClipToHalfPlane(polygon, {1.0f, 0.0f}, rect.min.x + amount * rect.size.x)};
        case FillMethod::Vertical:
            return {ClipToHalfPlane(polygon, {0.0f, 1.0f}, rect.min.y + amount * rect.size.y)};
        case FillMethod::Radial: {
            // Half-turn sectors of a convex shape are convex; a larger sweep takes two.
            const float sweep = amount * 2.0f * PI;
            const glm::vec2 centre = rect.Center();
            std::vector<ConvexPolygon> pieces{Sector(polygon, centre, 0.0f, std::min(sweep, PI))};
            // An amount of 0.75 sweeps 270 degrees: the right half comes first, then the
            // lower-left quarter from 180 to 270.
            if (sweep > PI) pieces.push_back(Sector(polygon, centre, PI, sweep));
            return pieces;
        }
    }
    return {polygon};
}

}  // namespace

ConvexPolygon SpriteOutline(const SpriteLook& look, const UiRect& rect) {
    switch (look.shape) {
        case SpriteShape::Ellipse:
            return EllipseOutline(rect);
        case SpriteShape::RoundedRectangle: {
            const float shorter = std::min(rect.size.x, rect.size.y);
            // Half the shorter side is the most two arcs can share: at 100 by 40, a fraction of
            // 0.25 gives 10, while 0.8 gives 32 and is cut to 20.
            const float radius = std::clamp(look.cornerFraction * shorter, 0.0f, shorter * 0.5f);
            // With no radius the arcs would collapse into repeated points, so the plain four
            // corners are used.
            if (radius > 0.0f) return RoundedOutline(rect, radius);
            break;
        }
        case SpriteShape::Rectangle:
            break;
    }
    const glm::vec2 upper = rect.Max();
    return {rect.min, {upper.x, rect.min.y}, upper, {rect.min.x, upper.y}};
}

// Walks the edges once, keeping the vertices inside and adding a point wherever an edge crosses
// the line.
ConvexPolygon ClipToHalfPlane(const ConvexPolygon& polygon, glm::vec2 normal, float offset) {
    ConvexPolygon result;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 current = polygon[i];
        const glm::vec2 next = polygon[(i + 1) % count];
        const float currentSide = glm::dot(normal, current) - offset;
        const float nextSide = glm::dot(normal, next) - offset;
        if (currentSide <= 0.0f) result.push_back(current);
        // Strict comparisons matter: a vertex exactly on the line was already kept above and must
        // not be added again as a crossing.
        if ((currentSide < 0.0f && nextSide > 0.0f) || (currentSide > 0.0f && nextSide < 0.0f)) {
            // The signed distances give the fraction along the edge: -2 and 6 cross at -2 / -8 =
            // 0.25 of the way.
            result.push_back(current + (next - current) * (currentSide / (currentSide - nextSide)));
        }
    }
    // A polygon that only touches the line leaves one or two points, which enclose no area.
    if (result.size() < 3) result.clear();
    return result;
}

std::vector<ImagePiece> BuildImagePieces(const SpriteLook& look, const UiRect& rect, glm::vec4 colour, ImageType type,
                                         FillMethod method, float fillAmount) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return {};
    const ConvexPolygon outline = SpriteOutline(look, rect);

    std::vector<ImagePiece> bands;
    if (look.bands.empty()) {
        bands.push_back({outline, colour});
    } else {
        const float count = static_cast<float>(look.bands.size());
        for (size_t i = 0; i < look.bands.size(); ++i) {
            const float index = static_cast<float>(i);
            ConvexPolygon band;
            if (look.verticalBands) {
                const float left = rect.min.x + rect.size.x * index / count;
                // Negating both normal and offset turns the test around: -x <= -left keeps x >=
                // left.
                band = ClipToHalfPlane(outline, {-1.0f, 0.0f}, -left);
                band = ClipToHalfPlane(band, {1.0f, 0.0f}, left + rect.size.x / count);
            } else {
                // Rows count down from the top because y points up: with three bands in a height
                // of 90, band 0 covers 60 to 90.
                const float top = rect.Max().y - rect.size.y * index / count;
                band = ClipToHalfPlane(outline, {0.0f, 1.0f}, top);
                band = ClipToHalfPlane(band, {0.0f, -1.0f}, -(top - rect.size.y / count));
            }
            bands.push_back({std::move(band), look.bands[i] * colour});
        }
    }

    std::vector<ImagePiece> pieces;
    // std::clamp would let NaN through, so it is treated as an empty fill first.
    const float amount = std::clamp(std::isnan(fillAmount) ? 0.0f : fillAmount, 0.0f, 1.0f);
    for (ImagePiece& band : bands) {
        if (type == ImageType::Simple || amount >= 1.0f) {
            pieces.push_back(std::move(band));
            continue;
        }
        if (amount <= 0.0f) continue;
        // The cut is measured on the whole rectangle, not the band, so the fill edge lines up
        // across bands.
        for (ConvexPolygon& cut : FillCut(band.points, rect, method, amount)) {
            pieces.push_back({std::move(cut), band.colour});
        }
    }
    // A band or cut can miss the shape entirely; this also removes what ClipToHalfPlane emptied.
    std::erase_if(pieces, [](const ImagePiece& piece) { return piece.points.size() < 3; });
    return pieces;
}

float PolygonArea(const ConvexPolygon& polygon) {
    // Sums the cross products of neighbouring vertices: a 2 by 2 square from the origin gives 0 +
    // 4 + 4 + 0 = 8, so an area of 4.
    float twiceArea = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea * 0.5f;
}

}  // namespace engine

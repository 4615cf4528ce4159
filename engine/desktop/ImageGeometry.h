#pragma once

#include "engine/desktop/SpriteLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A convex polygon, counter-clockwise with y up.
using ConvexPolygon = std::vector<glm::vec2>;

struct ImagePiece {
    ConvexPolygon points;
    glm::vec4 colour;
};

// The outline of a sprite's shape filling `rect`.
ConvexPolygon SpriteOutline(const SpriteLook& look, const UiRect& rect);

// The part of a convex polygon where dot(normal, p) <= offset; empty when none is.
ConvexPolygon ClipToHalfPlane(const ConvexPolygon& polygon, glm::vec2 normal, float offset);

// What an image draws, in the units of `rect`: the sprite's shape (split into its colour bands,
// each tinted by `colour`), cut to the fill when the image is Filled. Radial fills grow
// clockwise from twelve o'clock around the rectangle's centre. Pieces with nothing left are
// dropped, so an empty fill yields no pieces.
std::vector<ImagePiece> BuildImagePieces(const SpriteLook& look, const UiRect& rect, glm::vec4 colour, ImageType type,
                                         FillMethod method, float fillAmount);

// Signed area: positive for counter-clockwise polygons with y up.
float PolygonArea(const ConvexPolygon& polygon);

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse };

// How the renderer draws an Image's sprite id: a procedural shape, optionally split into bands
// of fixed colours (flags). Band colours are multiplied by the image's draw colour.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Rectangle;
    float cornerFraction = 0.0f;   // corner radius / shorter side, for rounded rectangles
    std::vector<glm::vec4> bands;  // top to bottom (or left to right); empty: one colour
    bool verticalBands = false;    // true: bands run left to right
};

// Known ids: "rounded", "panel", "button" (rounded rectangles), "pill", "circle", "ball",
// "flag/<n>" (striped flags; n cycles through a small palette). Anything else, the empty id
// included, is a plain rectangle. The reference stays valid for the whole program.
const SpriteLook& LookForSprite(std::string_view spriteId);

}  // namespace engine

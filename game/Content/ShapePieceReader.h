#pragma once

#include "game/Data/ShapePiece.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

// Readers of the values the sceneries and obstacles files share. Each throws
// std::invalid_argument naming `where` and what is wrong, or lets nlohmann::json::exception
// through for a value of the wrong type.

// [x, y, z], or fallback when the key is absent.
glm::vec3 ReadVector3(const nlohmann::json& object, const char* key, const glm::vec3& fallback,
                      const std::string& where);
// [r, g, b] or [r, g, b, a], each 0 to 1, or fallback when the key is absent.
glm::vec4 ReadColour(const nlohmann::json& object, const char* key, const glm::vec4& fallback,
                     const std::string& where);

// The pieces of a list: each {"shape": box | sphere | cylinder | capsule | cone | torus | plane,
// its sizes ("size" [x, y, z], plane [x, z]; "radius", "height", "tube"), "position", "rotation",
// "colour", "solid"}, optionally "repeat" {"count", "step" [x, y, z]} for a row of copies and
// "mirror": true for a copy on the other side of x = 0. Sizes must be positive. With
// solidShapesOnly, a solid piece must be a shape that can collide (box, sphere, cylinder, capsule).
std::vector<ShapePiece> ReadShapePieces(const nlohmann::json& list, const std::string& where, bool solidShapesOnly);

}  // namespace game

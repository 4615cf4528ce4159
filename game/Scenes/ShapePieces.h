#pragma once

#include "game/Data/ShapePiece.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// A child of parent, placed as the piece says, that draws the piece's shape in its colour.
engine::GameObject& BuildShapePiece(engine::GameObject& parent, const ShapePiece& piece, std::string name);

}  // namespace game

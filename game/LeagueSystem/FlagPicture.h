#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

// A flag as the program draws it: equal bands of plain colours, with an optional disc in the
// middle. Colours are RGBA, 0..1.
struct FlagPicture {
    std::string name;              // names the picture (FlagUpdateEvent carries it)
    std::vector<glm::vec4> bands;  // top to bottom, or left to right when verticalBands; at least one
    bool verticalBands = false;
    std::optional<glm::vec4> emblem;  // the disc's colour; none: no disc
};

}  // namespace game

#pragma once

#include "engine/ui/UiBuilder.h"

#include <glm/vec4.hpp>

namespace game::theme {

// The look every pressable button of the game shares: the rounded button sprite in a palette
// colour, its label in a size of the type scale.
inline engine::ui::ButtonStyle ButtonLook(glm::vec4 colour, float labelSize, glm::vec4 labelColour) {
    return engine::ui::ButtonStyle().WithSprite("button").WithColour(colour).WithLabel(
        engine::ui::TextStyle().WithSize(labelSize).WithColour(labelColour));
}

}  // namespace game::theme

/*
 * Reduces points to one axis, so the same arithmetic serves horizontal and vertical lists.
 */
#include "game/Snap/SnapPositionCalculator.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

float SnapPositionCalculator::Distance(glm::vec2 a, glm::vec2 b) const { return std::fabs(Along(a) - Along(b)); }

glm::vec2 SnapPositionCalculator::PositionOf(int index, float spacing) const {
    const engine::RectTransform* panel = _scrollPanel.Get();
    glm::vec2 position = panel ? panel->AnchoredPosition() : glm::vec2(0.0f);
    // Index 2 at spacing 150 gives -300: the panel moves back by as much as the item lies ahead.
    const float along = -(static_cast<float>(index) * spacing);
    if (_vertical)
        position.y = along;
    else
        position.x = along;
    return position;
}

}  // namespace game

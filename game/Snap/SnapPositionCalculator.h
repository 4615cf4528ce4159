#pragma once

#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace game {

// Distances and positions along a snapping list's axis.
class SnapPositionCalculator {
public:
    SnapPositionCalculator(bool vertical, engine::Handle<engine::RectTransform> scrollPanel)
        : _vertical(vertical), _scrollPanel(scrollPanel) {}

    // The coordinate of a point along the axis.
    float Along(glm::vec2 point) const { return _vertical ? point.y : point.x; }
    // The absolute difference of two points along the axis.
    float Distance(glm::vec2 a, glm::vec2 b) const;
    // The panel's anchored position that brings item `index` to where item 0 is at the panel's
    // origin: -(index x spacing) along the axis, the panel's current coordinate across it.
    glm::vec2 PositionOf(int index, float spacing) const;

private:
    bool _vertical;
    engine::Handle<engine::RectTransform> _scrollPanel;
};

}  // namespace game

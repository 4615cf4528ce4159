/*
 * Covers a fraction of the remaining way each frame, from a MoveToIndex call until a frame's step
 * is shorter than reachStop.
 */
#include "game/Snap/AutoSnap.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

void AutoSnap::MoveToIndex(int32_t index) {
    SetSnappedIndex(index);
    active = true;
}

void AutoSnap::Update() {
    engine::RectTransform* panel = ScrollPanel();
    if (!active || !panel) return;
    // Clamped so that a long frame lands on the target and not past it: 0.5 s at speed 8 gives 4,
    // used as 1.
    const float t = std::clamp(FrameTime() * moveSpeed, 0.0f, 1.0f);
    glm::vec2 position = panel->AnchoredPosition();
    float& along = vertical ? position.y : position.x;
    const float target = -(distanceBetweenItems * static_cast<float>(SnappedIndex()));
    const float step = (target - along) * t;
    along += step;
    if (std::fabs(step) < reachStop) active = false;
    panel->SetAnchoredPosition(position);
}

}  // namespace game

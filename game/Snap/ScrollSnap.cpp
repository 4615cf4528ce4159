/*
 * Decides through two flags, dragging and easing, when Update may move the panel. Picking an item
 * for easing sets the index first and then calls StartEasing, because the button update there
 * reads the stored, already clamped index.
 */
#include "game/Snap/ScrollSnap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

ScrollSnap::ScrollSnap(Settings settings, Buttons buttons, float lerpSpeed)
    : Snap(std::move(settings)),
      _previousButtonGO(buttons.previous),
      _nextButtonGO(buttons.next),
      _lerpSpeed(lerpSpeed) {}

void ScrollSnap::Setup() {
    Initialize();
    SetNextPreviousButtonStatus();
}

void ScrollSnap::MoveToIndex(int32_t index) {
    SetSnappedIndex(index);
    StartEasing();
}

void ScrollSnap::MoveToNextIndex() {
    SetSnappedIndex(SnappedIndex() + 1);
    StartEasing();
}

void ScrollSnap::MoveToPreviousIndex() {
    SetSnappedIndex(SnappedIndex() - 1);
    StartEasing();
}

void ScrollSnap::MoveDirectlyToIndex(int32_t index) {
    Snap::MoveDirectlyToIndex(index);
    SetNextPreviousButtonStatus();
}

void ScrollSnap::OnBeginDrag(const engine::PointerEventData&) {
    _isDragging = true;
    // Without this the easing would pull the panel against the player's drag.
    _active = false;
}

void ScrollSnap::OnEndDrag(const engine::PointerEventData&) {
    SetSnappedIndex(FindClosestItemIndex());
    StartEasing();
}

void ScrollSnap::StartEasing() {
    SetNextPreviousButtonStatus();
    _isDragging = false;
    _active = true;
}

void ScrollSnap::Update() {
    if (ItemCount() < 2) return;
    // The list may have been replaced since the last frame.
    MeasureSpacing();
    engine::RectTransform* panel = ScrollPanel();
    if (!_active || _isDragging || !panel) return;
    const float t = std::clamp(FrameTime() * _lerpSpeed, 0.0f, 1.0f);
    const glm::vec2 current = panel->AnchoredPosition();
    // The target is worked out anew each frame, so a new index or spacing redirects an easing
    // under way.
    const glm::vec2 next = current + (SnappedPosition() - current) * t;
    const glm::vec2 step = next - current;
    // The last step is still applied, but the panel can rest just short of the target: at t =
    // 0.125 a step under 0.1 means less than 0.8 was left before it and less than 0.7 after.
    if (step.x * step.x + step.y * step.y < STOP_STEP_SQUARED) _active = false;
    panel->SetAnchoredPosition(next);
}

void ScrollSnap::SetNextPreviousButtonStatus() {
    const int32_t index = SnappedIndex();
    const bool first = index == 0;
    const bool last = index + 1 == static_cast<int32_t>(ItemCount());
    if (engine::GameObject* previous = _previousButtonGO.Get()) previous->SetActive(!first);
    // Being first outweighs being last, so a list with a single item at index 0 keeps its next
    // button shown.
    if (engine::GameObject* next = _nextButtonGO.Get()) next->SetActive(first || !last);
}

}  // namespace game

/*
 * Keeps the index, the spacing and the panel's position in step for the lists derived from it.
 * SetSnappedIndex is the one place that stores the index, and SnappedPosition turns it into a
 * place for the panel using the last measured spacing or, before any measuring, the scene's.
 */
#include "game/Snap/Snap.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace game {

Snap::Snap(Settings settings)
    : snapItems(std::move(settings.snapItems)),
      scrollPanel(settings.scrollPanel),
      _center(settings.center),
      vertical(settings.vertical),
      distanceBetweenItems(settings.distanceBetweenItems),
      // Present from the start, so that a list that is never measured can still be placed.
      snapPositionCalculator(std::make_unique<SnapPositionCalculator>(vertical, scrollPanel)) {}

void Snap::MoveToIndex(int32_t index) { SetSnappedIndex(index); }

// On the last item the index stays the same after clamping, but the handlers still run.
void Snap::MoveToNextIndex() { SetSnappedIndex(_snappedIndex + 1); }

void Snap::MoveToPreviousIndex() { SetSnappedIndex(_snappedIndex - 1); }

void Snap::MoveDirectlyToIndex(int32_t index) {
    // Must come first, because SnappedPosition reads the stored index.
    SetSnappedIndex(index);
    if (engine::RectTransform* panel = ScrollPanel()) panel->SetAnchoredPosition(SnappedPosition());
}

void Snap::AddItem(engine::RectTransform& item) { snapItems.emplace_back(&item); }

void Snap::SetSnapItems(std::vector<engine::Handle<engine::RectTransform>> items) { snapItems = std::move(items); }

bool Snap::Initialize() {
    snapPositionCalculator = std::make_unique<SnapPositionCalculator>(vertical, scrollPanel);
    if (snapItems.size() < 2) {
        engine::Log::Error(TOO_FEW_ITEMS);
        return false;
    }
    MeasureSpacing();
    return true;
}

void Snap::MeasureSpacing() {
    const engine::RectTransform* first = snapItems.size() > 0 ? snapItems[0].Get() : nullptr;
    const engine::RectTransform* second = snapItems.size() > 1 ? snapItems[1].Get() : nullptr;
    // With an item missing, the earlier spacing is kept, so the panel can still be placed.
    if (!first || !second) return;
    distanceBetweenItems = snapPositionCalculator->Distance(first->AnchoredPosition(), second->AnchoredPosition());
}

void Snap::SetSnappedIndex(int32_t index) {
    const int32_t last = static_cast<int32_t>(snapItems.size()) - 1;
    if (index < 0) index = 0;
    // The upper bound comes second so that it wins for an empty list, where last is -1. With 5
    // items, 7 becomes 4.
    if (index > last) index = last;
    _snappedIndex = index;
    _onSnappedIndexUpdated.Invoke(_snappedIndex);
}

int32_t Snap::FindClosestItemIndex() const {
    const engine::RectTransform* center = _center.Get();
    if (!center) return 0;
    int32_t closest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < snapItems.size(); ++i) {
        const engine::RectTransform* item = snapItems[i].Get();
        if (!item) continue;
        // Uses Position and not the anchored position, which for a child of the panel does not
        // change as the panel moves.
        const float distance = snapPositionCalculator->Distance(center->Position(), item->Position());
        // Distances of 30, 10 and 10 give index 2. Missing items are skipped but still counted, so
        // the result is an index into the whole list.
        if (distance <= best) {
            best = distance;
            closest = static_cast<int32_t>(i);
        }
    }
    return closest;
}

glm::vec2 Snap::SnappedPosition() const {
    return snapPositionCalculator->PositionOf(_snappedIndex, distanceBetweenItems);
}

float Snap::FrameTime() const { return GetWorld().GetTime().DeltaTime(); }

}  // namespace game

#pragma once

#include "game/Snap/ISnap.h"
#include "game/Snap/SnapPositionCalculator.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

// A panel of equally spaced items that moves so that one item comes to rest where item 0 is at
// the panel's origin. Every move goes through the index, which is clamped to the items (lower
// bound first; -1 for an empty list) and announced through OnSnappedIndexUpdated. The base only
// places the panel directly; ScrollSnap and AutoSnap ease it.
class Snap : public engine::Component, public ISnap {
public:
    // The scene's data.
    struct Settings {
        std::vector<engine::Handle<engine::RectTransform>> snapItems;  // children of the panel, in order
        engine::Handle<engine::RectTransform> scrollPanel;             // the rectangle that moves
        engine::Handle<engine::RectTransform> center;                  // the marker that decides the closest item
        bool vertical = false;                                         // the axis: vertical when set
        float distanceBetweenItems = 0.0f;                             // replaced when the list is measured
    };

    static constexpr const char* TOO_FEW_ITEMS = "SNAPPED ITEM COUNT CANNOT BE LOWER THAN 2";

    explicit Snap(Settings settings);

    int32_t SnappedIndex() const override { return _snappedIndex; }
    engine::HandlerList<void(int32_t)>& OnSnappedIndexUpdated() override { return _onSnappedIndexUpdated; }

    virtual void MoveToIndex(int32_t index);
    virtual void MoveToNextIndex();
    virtual void MoveToPreviousIndex();
    // Sets the index and places the panel at its position at once.
    virtual void MoveDirectlyToIndex(int32_t index);

    void AddItem(engine::RectTransform& item);
    // The index stays until it is next set, which clamps it to the new list.
    void SetSnapItems(std::vector<engine::Handle<engine::RectTransform>> items);
    size_t ItemCount() const { return snapItems.size(); }
    float DistanceBetweenItems() const { return distanceBetweenItems; }

protected:
    // Makes the position calculator and measures the spacing from items 0 and 1; with fewer
    // than 2 items logs TOO_FEW_ITEMS, keeps the spacing and answers false.
    bool Initialize();
    // The spacing: the distance along the axis of the anchored positions of items 0 and 1.
    void MeasureSpacing();
    void SetSnappedIndex(int32_t index);
    // The item whose screen position is closest to the centre marker's along the axis (ties go
    // to the later item); 0 for an empty list.
    int32_t FindClosestItemIndex() const;
    // Where the panel rests for the current index.
    glm::vec2 SnappedPosition() const;
    engine::RectTransform* ScrollPanel() const { return scrollPanel.Get(); }
    // Game seconds of this frame.
    float FrameTime() const;

    std::vector<engine::Handle<engine::RectTransform>> snapItems;
    engine::Handle<engine::RectTransform> scrollPanel;
    engine::Handle<engine::RectTransform> _center;
    bool vertical;
    float distanceBetweenItems;
    std::unique_ptr<SnapPositionCalculator> snapPositionCalculator;

private:
    int32_t _snappedIndex = 0;
    engine::HandlerList<void(int32_t)> _onSnappedIndexUpdated;
};

}  // namespace game

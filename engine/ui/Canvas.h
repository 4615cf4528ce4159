#pragma once

#include "engine/platform/BlockPool.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {

class Graphic;

// The root of a widget tree. Its object normally carries a RectTransform stretched over the
// logical screen (ui::MakeCanvas does this); widgets below lay out inside it.
//
// While active and enabled, a canvas is known to the world's UiSystem (which must have been
// added before the canvas is enabled) and is drawn and hit-tested. Canvases stack by sort order,
// higher on top; equal orders stack in the order they were enabled. A canvas below another
// canvas is simply part of the outer tree.
class Canvas final : public Component {
public:
    static constexpr glm::vec2 REFERENCE_RESOLUTION{UI_SCREEN_WIDTH, UI_SCREEN_HEIGHT};

    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }

    // The active and enabled graphics of the tree, back to front: an object before its children,
    // children in order, an object's graphics in component order. Valid until the tree changes;
    // collected again only after it did (GameObject::SubtreeStamp).
    std::span<Graphic* const> GraphicsInDrawOrder() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsNested() const;

    int _sortOrder;
    mutable std::vector<Graphic*, PoolAllocator<Graphic*>> _graphics;  // each board brings a canvas
    mutable uint64_t _graphicsStamp = 0;
    mutable bool _graphicsCollected = false;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// Placement of a user-interface object inside the rectangle of its parent: the nearest ancestor
// with a RectTransform, or the logical screen (UiRect::Screen()) when there is none, which is how
// a canvas root fills the screen.
//
// Anchors are fractions (0..1) of the parent rectangle. The object's size is the distance between
// its anchor points plus SizeDelta; AnchoredPosition is the offset of the pivot from the anchor
// reference point (the anchor points interpolated by the pivot). Pivot is a fraction of the
// object's own rectangle. Units are logical pixels of the parent's space.
//
// Rotation about z and scale are those of the object's Transform (so tweens of the Transform
// turn and scale widgets); the Transform's position is not used by the user interface.
// Everything here is computed on demand from the current values, so it is always up to date.
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) {
        _anchorMin = anchor;
        MarkLayoutChanged();
    }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) {
        _anchorMax = anchor;
        MarkLayoutChanged();
    }
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);

    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) {
        _anchoredPosition = position;
        MarkLayoutChanged();
    }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta) {
        _sizeDelta = sizeDelta;
        MarkLayoutChanged();
    }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) {
        _pivot = pivot;
        MarkLayoutChanged();
    }

    // Grows whenever the anchors, anchored position, size delta or pivot of this rectangle or of
    // a RectTransform ancestor change (the Transform's own WorldChangeStamp covers its turn and
    // scale): equal stamps mean the same layout.
    uint64_t LayoutStamp() const;

    glm::vec2 LocalScale() const;
    void SetLocalScale(glm::vec2 scale);
    // Degrees, counter-clockwise on screen.
    float LocalRotationDegrees() const;
    void SetLocalRotationDegrees(float degrees);

    // Own rectangle in own units, relative to the pivot (before scale and rotation).
    UiRect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().size; }
    // Sets SizeDelta so that the size along the axis becomes `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetSizeWithCurrentAnchors(glm::vec2 size);

    // The pivot on the screen, in logical screen pixels.
    glm::vec2 Position() const;
    // Moves the pivot to a screen point by changing AnchoredPosition.
    void SetPosition(glm::vec2 screenPoint);

    // Corners on the screen: bottom-left, top-left, top-right, bottom-right (rotation included).
    std::array<glm::vec2, 4> ScreenCorners() const;
    // Axis-aligned bounds of the corners; the rectangle itself when nothing is rotated.
    UiRect ScreenRect() const;
    // Product of the scales of this object and its RectTransform ancestors.
    glm::vec2 LossyScale() const;
    float ScreenRotationDegrees() const;

    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // A screen point in own units relative to the pivot (the space of LocalRect).
    glm::vec2 ScreenToLocalPoint(glm::vec2 screenPoint) const;
    // 2D affine transform (column-major, third column the translation) from own units relative
    // to the pivot to screen pixels.
    glm::mat3 LocalToScreenMatrix() const;

    // The nearest ancestor's RectTransform; null when this one lays out against the screen.
    RectTransform* ParentRect() const;

private:
    struct Placement {
        glm::mat3 toScreen{1.0f};  // own units relative to the pivot -> screen
        UiRect rect;               // own rectangle relative to the pivot
    };

    Placement ComputePlacement() const;
    // The placement this object lays out in: the parent's, or the screen's.
    Placement ParentPlacement() const;
    glm::vec2 AnchorReference(const UiRect& parentRect) const;
    UiRect RectIn(const UiRect& parentRect) const;
    glm::mat3 LocalMatrix(const UiRect& parentRect) const;
    void MarkLayoutChanged();

    // The RectTransform ancestors LayoutStamp reads, nearest first, as found while the root of
    // the hierarchy (by id) had the noted subtree stamp: until something in that tree is added,
    // removed, moved or switched, they stay the same.
    static constexpr size_t MAX_KEPT_ANCESTORS = 8;
    mutable std::array<const RectTransform*, MAX_KEPT_ANCESTORS> _ancestors{};
    mutable size_t _ancestorCount = 0;
    mutable bool _ancestorsKnown = false;
    mutable ObjectId _ancestorsRoot;
    mutable uint64_t _ancestorsRootStamp = 0;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _pivot{0.5f};
    uint64_t _layoutStamp = 0;
};

}  // namespace engine

/*
 * Turns anchors, pivot, offset, size, rotation and scale into a rectangle and a matrix to the
 * screen. ComputePlacement recurses up to the topmost rectangle, which is laid out in the screen
 * itself, and combines the placements on the way back down. Positions, corners and hit tests are
 * derived from that result and computed anew at each call. LayoutStamp keeps a list of ancestors
 * instead, so that checking for layout changes need not search the tree again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

glm::mat3 Translation(glm::vec2 offset) {
    glm::mat3 m(1.0f);
    // glm matrices are column-major, so the third column holds the offset.
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

// Scales first, then turns counter-clockwise. With 90 degrees and scale (2, 1), the point (1, 0)
// goes to (0, 2).
glm::mat3 RotationScale(float radians, glm::vec2 scale) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    return m;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 point) { return glm::vec2(m * glm::vec3(point, 1.0f)); }

// A scale of zero collapses the widget; it then covers no point.
bool IsInvertible(const glm::mat3& m) { return std::abs(glm::determinant(m)) > 1e-12f; }

}  // namespace

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    MarkLayoutChanged();
}

void RectTransform::MarkLayoutChanged() {
    // One clock for every rectangle: a later change always carries a larger stamp.
    static uint64_t clock = 0;
    _layoutStamp = ++clock;
}

// The largest stamp among this rectangle and its ancestors, so it grows when one of them is marked
// changed.
uint64_t RectTransform::LayoutStamp() const {
    const GameObject* root = &GetGameObject();
    while (root->Parent()) root = root->Parent();
    // The kept pointers are used only while the root and its subtree stamp are the same as when
    // they were collected. The root's id is compared too, since stamps of two different trees
    // could happen to be equal.
    if (!_ancestorsKnown || !(_ancestorsRoot == root->Id()) || _ancestorsRootStamp != root->SubtreeStamp()) {
        _ancestorCount = 0;
        _ancestorsKnown = true;
        for (const RectTransform* parent = ParentRect(); parent; parent = parent->ParentRect()) {
            if (_ancestorCount == MAX_KEPT_ANCESTORS) {
                _ancestorsKnown = false;  // too deep to keep: found again at every call
                break;
            }
            _ancestors[_ancestorCount++] = parent;
        }
        _ancestorsRoot = root->Id();
        _ancestorsRootStamp = root->SubtreeStamp();
    }
    uint64_t stamp = _layoutStamp;
    // The list is incomplete in this case, so the chain is walked in full.
    if (!_ancestorsKnown) {
        for (const RectTransform* parent = ParentRect(); parent; parent = parent->ParentRect())
            stamp = std::max(stamp, parent->_layoutStamp);
        return stamp;
    }
    for (size_t i = 0; i < _ancestorCount; ++i) stamp = std::max(stamp, _ancestors[i]->_layoutStamp);
    return stamp;
}

glm::vec2 RectTransform::LocalScale() const { return glm::vec2(GetTransform().LocalScale()); }

void RectTransform::SetLocalScale(glm::vec2 scale) {
    // The z scale is carried over, as only x and y belong to the layout.
    GetTransform().SetLocalScale(glm::vec3(scale, GetTransform().LocalScale().z));
}

float RectTransform::LocalRotationDegrees() const {
    // Only the turn about z counts on screen: project the rotated x axis onto the screen plane.
    const glm::vec3 axis = GetTransform().LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    // The result lies within -180..180, so a rotation set to 270 reads back as about -90.
    return glm::degrees(std::atan2(axis.y, axis.x));
}

void RectTransform::SetLocalRotationDegrees(float degrees) {
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

RectTransform* RectTransform::ParentRect() const {
    // Objects without a RectTransform are skipped, and their own transforms do not enter the
    // layout.
    for (GameObject* object = GetGameObject().Parent(); object; object = object->Parent())
        if (auto* rect = object->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

// The point that the anchored position is measured from. Anchors 0 and 1 in a parent spanning
// 0..800 with pivot 0.25 give 200.
glm::vec2 RectTransform::AnchorReference(const UiRect& parentRect) const {
    const glm::vec2 lower = parentRect.min + _anchorMin * parentRect.size;
    const glm::vec2 upper = parentRect.min + _anchorMax * parentRect.size;
    return glm::mix(lower, upper, _pivot);
}

// Local coordinates have their origin at the pivot. Anchors 0 and 1, a parent 800 wide and a size
// delta of -20 give a width of 780; pivot 0.5 then places it at -390..390.
UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    const glm::vec2 size = (_anchorMax - _anchorMin) * parentRect.size + _sizeDelta;
    return UiRect{-_pivot * size, size};
}

glm::mat3 RectTransform::LocalMatrix(const UiRect& parentRect) const {
    // The rightmost matrix applies first: the widget scales and turns about its pivot, and only
    // then moves to its place in the parent.
    return Translation(AnchorReference(parentRect) + _anchoredPosition) *
           RotationScale(glm::radians(LocalRotationDegrees()), LocalScale());
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    if (const RectTransform* parent = ParentRect()) return parent->ComputePlacement();
    return Placement{glm::mat3(1.0f), UiRect::Screen()};
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    const Placement parent = ParentPlacement();
    return Placement{parent.toScreen * LocalMatrix(parent.rect), RectIn(parent.rect)};
}

UiRect RectTransform::LocalRect() const { return RectIn(ParentPlacement().rect); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const float parentSize = ParentPlacement().rect.size[i];
    // Solves the size formula of RectIn for the delta. For a size of 300 with anchors 0 and 1 in a
    // parent of 800, the delta becomes -500.
    _sizeDelta[i] = size - (_anchorMax[i] - _anchorMin[i]) * parentSize;
}

void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
    SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

glm::vec2 RectTransform::Position() const { return Apply(LocalToScreenMatrix(), glm::vec2(0.0f)); }

void RectTransform::SetPosition(glm::vec2 screenPoint) {
    const Placement parent = ParentPlacement();
    // Under a parent collapsed by a zero scale no offset can reach the point, so the position
    // stays as it was.
    if (!IsInvertible(parent.toScreen)) return;
    const glm::vec2 inParent = Apply(glm::inverse(parent.toScreen), screenPoint);
    SetAnchoredPosition(inParent - AnchorReference(parent.rect));
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const Placement placement = ComputePlacement();
    const glm::vec2 lower = placement.rect.min;
    const glm::vec2 upper = placement.rect.Max();
    // Goes round from the lower-left corner by upper-left and upper-right to lower-right, as seen
    // before rotation.
    return {Apply(placement.toScreen, lower), Apply(placement.toScreen, glm::vec2(lower.x, upper.y)),
            Apply(placement.toScreen, upper), Apply(placement.toScreen, glm::vec2(upper.x, lower.y))};
}

// Bounds of the turned corners, so they can be larger than the widget: a 100 by 100 square turned
// 45 degrees gives about 141 by 141.
UiRect RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    glm::vec2 lower = corners[0];
    glm::vec2 upper = corners[0];
    for (const glm::vec2& corner : corners) {
        lower = glm::min(lower, corner);
        upper = glm::max(upper, corner);
    }
    return UiRect::FromMinMax(lower, upper);
}

glm::vec2 RectTransform::LossyScale() const {
    glm::vec2 scale = LocalScale();
    for (const RectTransform* parent = ParentRect(); parent; parent = parent->ParentRect())
        scale *= parent->LocalScale();
    return scale;
}

float RectTransform::ScreenRotationDegrees() const {
    float degrees = LocalRotationDegrees();
    for (const RectTransform* parent = ParentRect(); parent; parent = parent->ParentRect())
        degrees += parent->LocalRotationDegrees();
    // A plain sum, not wrapped: 170 below 170 gives 340.
    return degrees;
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screenPoint) const {
    const glm::mat3 toScreen = LocalToScreenMatrix();
    // NaN marks that no local point exists, so callers must be ready for it.
    if (!IsInvertible(toScreen)) return glm::vec2(std::numeric_limits<float>::quiet_NaN());
    return Apply(glm::inverse(toScreen), screenPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const Placement placement = ComputePlacement();
    if (!IsInvertible(placement.toScreen)) return false;
    // Testing in local space respects the rotation, so points in the corners of ScreenRect but
    // outside the turned widget do not count.
    return placement.rect.Contains(Apply(glm::inverse(placement.toScreen), screenPoint));
}

glm::mat3 RectTransform::LocalToScreenMatrix() const { return ComputePlacement().toScreen; }

}  // namespace engine

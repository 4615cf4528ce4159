#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

class RectTransform;
class Selectable;

// Something drawn on a canvas, in the rectangle of the RectTransform on its object: the base of
// Image and Text. Colours are RGBA, each 0..1.
class Graphic : public Component {
public:
    glm::vec4 Colour() const { return _colour; }
    void SetColour(glm::vec4 colour) { _colour = colour; }

    // Whether the pointer can hit it. A hit graphic blocks everything drawn below it.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Null when the object has none (then it is neither drawn nor hit).
    RectTransform* GetRectTransform() const;

    // The tint of the selectable whose target this is (its current look), white otherwise.
    glm::vec4 Tint() const;
    // What to draw with: Colour times Tint, its alpha also times the CanvasGroup alpha above.
    glm::vec4 DrawColour() const;
    // Screen rectangle to clip drawing and hits to (from RectMask ancestors); none: unclipped.
    std::optional<UiRect> ClipRect() const;

    // Active and enabled, a raycast target, not under a group that lets the pointer through,
    // and the point inside both its rectangle and its clip.
    bool IsHitBy(glm::vec2 screenPoint) const;

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    friend class Selectable;

    glm::vec4 _colour{1.0f};
    bool _raycastTarget;
    Handle<Selectable> _tintSource;  // the selectable that last took this as its target
};

}  // namespace engine

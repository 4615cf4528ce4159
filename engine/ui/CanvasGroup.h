#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// The combined effect of every enabled CanvasGroup on an object and its ancestors.
struct CanvasGroupState {
    float alpha = 1.0f;          // product of the groups' alphas
    bool interactable = true;    // false when any group is not interactable
    bool blocksRaycasts = true;  // false when any group lets the pointer through
};

// Settings for a whole branch of widgets: an opacity that multiplies the colours of every graphic
// below, whether the selectables below accept input, and whether the graphics below can be hit
// by the pointer (when not, the pointer reaches whatever lies underneath).
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1; NaN counts as 0.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    static CanvasGroupState Resolve(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine

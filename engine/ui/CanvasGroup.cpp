/*
 * Folds the enabled groups from an object up to its root into one state, where alphas multiply and
 * a single false flag wins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// std::clamp would hand NaN back unchanged, hence the separate test.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroupState CanvasGroup::Resolve(const GameObject& object) {
    CanvasGroupState state;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            // Two nested groups at 0.5 give 0.25.
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
        }
    }
    return state;
}

}  // namespace engine

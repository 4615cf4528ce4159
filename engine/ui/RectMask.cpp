/*
 * Walks from an object to its root and narrows the clip at each enabled mask that has a rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<UiRect> RectMask::ClipFor(const GameObject& object) {
    std::optional<UiRect> clip;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        const RectMask* mask = node->GetComponent<RectMask>();
        if (!mask || !mask->IsEnabled()) continue;
        const RectTransform* rect = node->GetComponent<RectTransform>();
        if (!rect) continue;
        const UiRect screenRect = rect->ScreenRect();
        // The first mask is taken whole. Spans 0..100 and 50..200 leave 50..100.
        clip = clip ? clip->Intersect(screenRect) : screenRect;
    }
    return clip;
}

}  // namespace engine

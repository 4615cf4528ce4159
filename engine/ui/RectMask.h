#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

class GameObject;

// Clips the graphics of its object and everything below it to its screen rectangle (axis-aligned
// bounds), for drawing and for pointer hits: the viewport of a scroll view. Needs a RectTransform
// on the same object; without one it clips nothing.
class RectMask final : public Component {
public:
    // The intersection of the rectangles of every enabled mask on the object and its ancestors;
    // none when no mask applies.
    static std::optional<UiRect> ClipFor(const GameObject& object);
};

}  // namespace engine

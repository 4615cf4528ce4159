/*
 * Runs the click listeners for a click, provided CanAct() holds when it arrives.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    if (CanAct()) _onClick.Invoke();
}

}  // namespace engine

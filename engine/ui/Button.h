#pragma once

#include "engine/core/HandlerList.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable widget. A click (press and release on it, without dragging) runs the click
// listeners, but only while the button is active in the hierarchy, enabled and interactable
// (CanvasGroups above included). Listeners may hide, disable or destroy the button.
class Button : public Selectable, public IPointerClickHandler {
public:
    HandlerList<void()>& OnClick() { return _onClick; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    HandlerList<void()> _onClick;
};

}  // namespace engine

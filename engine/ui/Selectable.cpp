/*
 * Derives a widget's look from its interactable and selected flags, and links it to the graphic it
 * tints. The link runs both ways: the selectable holds the graphic, whose _tintSource points back
 * here. State and tint are worked out at each call, so nothing has to be refreshed when a flag
 * changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Resolve(GetGameObject()).interactable; }

Graphic* Selectable::TargetGraphic() const { return _targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetAssigned = true;
    // Another selectable may have claimed the previous graphic since; its link must stay.
    if (Graphic* previous = _targetGraphic.Get(); previous && previous->_tintSource.Get() == this)
        previous->_tintSource.Reset();
    _targetGraphic = Handle<Graphic>(graphic);
    if (graphic) graphic->_tintSource = Handle<Selectable>(this);
}

void Selectable::OnCreate() {
    if (!_targetAssigned) {
        if (Graphic* own = GetGameObject().GetComponent<Graphic>()) SetTargetGraphic(own);
    }
}

SelectionState Selectable::CurrentState() const {
    // Disabled hides selected without clearing it, so the selected look returns with interaction.
    if (!IsInteractable()) return SelectionState::Disabled;
    return _selected ? SelectionState::Selected : SelectionState::Normal;
}

glm::vec4 Selectable::CurrentTint() const {
    switch (CurrentState()) {
        case SelectionState::Selected:
            return _colours.selected;
        case SelectionState::Disabled:
            return _colours.disabled;
        case SelectionState::Normal:
            break;
    }
    return _colours.normal;
}

}  // namespace engine

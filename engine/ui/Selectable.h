#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Graphic;

enum class SelectionState { Normal, Selected, Disabled };

// Tints multiplied into the target graphic's colour, one per look.
struct SelectableColours {
    glm::vec4 normal{1.0f};
    glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the widgets the player acts on. It shows its state by tinting one target graphic:
// disabled while not interactable, otherwise selected between Select and Deselect, otherwise
// normal. The target defaults to the first graphic on its own object at creation.
class Selectable : public Component {
public:
    // Own flag and every CanvasGroup above allow interaction.
    bool IsInteractable() const;
    bool InteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Active and enabled as well as interactable: what acting on a pointer event needs.
    bool CanAct() const { return IsActiveAndEnabled() && IsInteractable(); }

    // A lasting selected look (the current tab, for instance), until Deselect.
    void Select() { _selected = true; }
    void Deselect() { _selected = false; }
    bool IsSelected() const { return _selected; }

    Graphic* TargetGraphic() const;
    // Null clears the target.
    void SetTargetGraphic(Graphic* graphic);

    const SelectableColours& Colours() const { return _colours; }
    void SetColours(const SelectableColours& colours) { _colours = colours; }

    SelectionState CurrentState() const;
    glm::vec4 CurrentTint() const;

    void OnCreate() override;

protected:
    Selectable() = default;

private:
    Handle<Graphic> _targetGraphic;
    bool _targetAssigned = false;  // true once SetTargetGraphic ran, so creation keeps its choice
    SelectableColours _colours;
    bool _interactable = true;
    bool _selected = false;
};

}  // namespace engine

#pragma once

#include "game/Inventory/ItemIcon.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

// Draws an item's icon from plain shapes inside the rectangle of its own object (a square cell
// shows it best): a ball in its colours with its pattern, or a small figure in its colours with
// its headwear. The shapes scale with the rectangle and let the pointer through to the cell.
class ItemIconView final : public engine::Component {
public:
    // Replaces the picture drawn before.
    void SetIcon(const ItemIcon& icon);
    // The object holding the shapes; null before the first SetIcon.
    engine::GameObject* Drawing() const { return _drawing.Get(); }

private:
    engine::Handle<engine::GameObject> _drawing;
};

}  // namespace game

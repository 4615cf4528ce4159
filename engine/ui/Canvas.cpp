/*
 * Gathers the graphics below a canvas into a cached list in draw order and tells the world's
 * UiSystem when the canvas comes and goes. Only an outermost canvas registers itself, so its list
 * also covers the canvases beneath it. The list is rebuilt when the object's subtree stamp differs
 * from the one kept with it.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void CollectGraphics(const GameObject& object, std::vector<Graphic*, PoolAllocator<Graphic*>>& out) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyPending()) continue;
        if (Graphic* graphic = component->As<Graphic>(); graphic && graphic->IsActiveAndEnabled())
            out.push_back(graphic);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        // ActiveSelf is enough here: the walk starts at an object active in the hierarchy and
        // enters only active children.
        if (child.ActiveSelf() && !child.IsDestroyPending()) CollectGraphics(child, out);
    }
}

}  // namespace

std::span<Graphic* const> Canvas::GraphicsInDrawOrder() const {
    const GameObject& object = GetGameObject();
    // Leaves the cache alone, so a canvas shown again with an unchanged stamp reuses its list.
    if (!object.ActiveInHierarchy()) return {};
    if (!_graphicsCollected || _graphicsStamp != object.SubtreeStamp()) {
        _graphics.clear();
        CollectGraphics(object, _graphics);
        _graphicsStamp = object.SubtreeStamp();
        _graphicsCollected = true;
    }
    return _graphics;
}

bool Canvas::IsNested() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent && parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    if (IsNested()) return;
    if (UiSystem* system = GetWorld().GetSystem<UiSystem>()) system->RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = GetWorld().GetSystem<UiSystem>()) system->UnregisterCanvas(*this);
}

}  // namespace engine

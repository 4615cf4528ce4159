#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) out.push_back(graphic);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (child.ActiveSelf() && !child.IsDestroyPending()) CollectGraphics(child, out);
    }
}

}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    if (GetGameObject().ActiveInHierarchy()) CollectGraphics(GetGameObject(), graphics);
    return graphics;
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

/*
 * Keeps a tree of owned objects in step with the world. A change to an active flag, a child or a
 * component first edits the tree, then moves the change stamps up to the root, and then lets the
 * world refresh what was affected. The refresh comes last because it can run component callbacks,
 * which should find the structure finished.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : _world(&world), _scene(scene), _name(std::move(name)), _transform(*this) {
    RegisterIn(world.Registry());
}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the objects below it.
    _children.clear();
    _components.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (!object->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    MarkSubtreeChanged();
    _world->RefreshSubtree(*this);
}

void GameObject::MarkSubtreeChanged() {
    // Ancestors move too, so a reader that kept only the root's stamp still notices a change at
    // any depth.
    for (GameObject* object = this; object; object = object->_parent) ++object->_subtreeStamp;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name && !child->_destroyPending) return child.get();
    return nullptr;
}

// For "Hand/Ball" the first pass finds Hand and leaves "Ball"; the second finds Ball and leaves
// nothing. An empty path gives this object itself. Each step takes the first match and does not go
// back to try a sibling of the same name.
GameObject* GameObject::FindByPath(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        current = current->FindChild(head);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(*_world, _scene, std::move(name));
    child->_parent = this;
    _children.push_back(std::move(child));
    MarkSubtreeChanged();
    // Taken before the refresh, whose callbacks may add further children and so change what back()
    // returns.
    GameObject& result = *_children.back();
    if (_world->IsLive(*this)) _world->RefreshSubtree(result);
    return result;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    for (GameObject* ancestor = newParent; ancestor; ancestor = ancestor->_parent)
        if (ancestor == this) return;  // would make a cycle
    // Read while the old parent still applies, since the same local values under another parent
    // give a different world placement.
    const glm::vec3 position = _transform.Position();
    const glm::quat rotation = _transform.Rotation();
    // Holds the object while it is in neither list. This runs before _scene changes, because a
    // root must be detached from the scene it is leaving.
    std::unique_ptr<GameObject> self = _parent ? _parent->DetachChild(*this) : _scene->DetachRoot(*this);
    _parent = newParent;
    if (newParent) {
        _scene = newParent->_scene;
        newParent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    MarkSubtreeChanged();
    if (worldPositionStays) _transform.SetPositionAndRotation(position, rotation);
    _transform.MarkChanged();
    _world->RefreshSubtree(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Injector injector, uint32_t typeId,
                                 Overrides overrides) {
    component->_gameObject = this;
    component->_injector = injector;
    component->_typeId = typeId;
    component->_updates = overrides.update;
    component->_lateUpdates = overrides.lateUpdate;
    component->_hearsTriggers = overrides.triggers;
    component->_hearsCollisions = overrides.collisions;
    component->RegisterIn(_world->Registry());
    Component& added = *component;
    _components.push_back(std::move(component));
    MarkSubtreeChanged();
    if (_world->IsLive(*this)) {
        // Added to a live object: inject from the scene's scope, as a new object would be.
        if (injector && _scene && _scene->GetScope()) {
            // Marked before the call, so code the injector runs already sees it as injected; the
            // mark stays if the injector throws.
            added._injected = true;
            injector(added, &_scene->GetScope()->GetResolver());
        }
        // Follows the injection, so OnCreate can use what was injected.
        _world->RefreshComponent(added, ActiveInHierarchy());
    }
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == _children.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*found);
    _children.erase(found);
    owned->_parent = nullptr;
    MarkSubtreeChanged();
    return owned;
}

}  // namespace engine

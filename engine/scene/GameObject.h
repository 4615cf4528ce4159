#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class World;

// A node of the scene hierarchy: a name, an active flag, a transform, components and children.
// Parents own their children; a scene owns its root objects. Game code never deletes a
// GameObject: World::Destroy removes it at the end of the frame.
class GameObject final : public Object {
public:
    GameObject(World& world, Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and through every ancestor.
    bool ActiveInHierarchy() const;
    // Fires OnEnable or OnDisable on every component whose state changes, here and below.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    GameObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const { return *_children[index]; }
    // First direct child with this name, or null.
    GameObject* FindChild(std::string_view name) const;
    // Depth-first search below this object by a "/"-separated path of names ("Hand/Ball").
    GameObject* FindByPath(std::string_view path) const;

    GameObject& CreateChild(std::string name);
    // Moves this object under newParent (null: a root of its scene). When worldPositionStays,
    // the world placement is kept; otherwise the local placement is.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    Scene* GetScene() const { return _scene; }
    World& GetWorld() const { return *_world; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }
    bool IsDestroyPending() const { return _destroyPending; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Changes whenever something at or below this object is added, removed, destroyed, turned on
    // or off (objects and components alike): equal stamps mean the same live subtree, so readers
    // can keep what they collected from it.
    uint64_t SubtreeStamp() const { return _subtreeStamp; }

private:
    friend class World;
    friend class Scene;

    // Which of Component's empty callbacks the component's type overrides.
    struct Overrides {
        bool update = true;
        bool lateUpdate = true;
        bool triggers = true;
        bool collisions = true;
    };
    void AttachComponent(std::unique_ptr<Component> component, Component::Injector injector, uint32_t typeId,
                         Overrides overrides);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    template <class F>
    void VisitDepthFirst(bool includeInactive, F&& visit) const;
    // Moves the subtree stamp of this object and of every ancestor.
    void MarkSubtreeChanged();

    World* _world;
    Scene* _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _underConstruction = false;  // true while a template builds it: not live yet
    GameObject* _parent = nullptr;
    uint64_t _subtreeStamp = 0;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // A type that inherits Component's empty Update names Component's; an override anywhere
    // below names its own class.
    using Hook = void (Component::*)();
    using TriggerHook = void (Component::*)(GameObject&);
    using CollisionHook = void (Component::*)(const Collision&);
    constexpr Overrides overrides{
        !std::is_same_v<decltype(&T::Update), Hook>,
        !std::is_same_v<decltype(&T::LateUpdate), Hook>,
        !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
            !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>,
        !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
            !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
            !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>,
    };
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Component::Injector injector = nullptr;
    if constexpr (di::Injectable<T>) {
        injector = [](Component& c, di::Resolver* resolver) {
            if (!resolver) di::ThrowNotInjected<T>("object " + c.GetGameObject().Name());
            di::Inject(static_cast<T&>(c), *resolver);
        };
    }
    AttachComponent(std::move(component), injector, ComponentTypeId<T>(), overrides);
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyPending) continue;
        if (T* typed = component->template As<T>()) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (component->_destroyPending) continue;
        if (T* typed = component->template As<T>()) result.push_back(typed);
    }
    return result;
}

template <class F>
void GameObject::VisitDepthFirst(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    if (!visit(*this)) return;
    for (const auto& child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        child->VisitDepthFirst(includeInactive, visit);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject& object) {
        if (!found) found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitDepthFirst(includeInactive, [&](const GameObject& object) {
        for (T* component : object.GetComponents<T>()) result.push_back(component);
        return true;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
